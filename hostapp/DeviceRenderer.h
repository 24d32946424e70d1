// What the two renderers share: the in-memory buffers and the checks before a draw, the
// texture file reading, the camera's matrices. Each device does the rest.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/Renderer.h"
#include "hostapp/Camera.h"
#include "hostapp/Image.h"
#include "hostapp/VertexLayout.h"

class MemoryVertexBuffer;
class MemoryIndexBuffer;

// One checked draw: the vertices and the indices it reads are all there.
struct DrawCall {
  int primitiveType;
  int primitiveCount;
  const uint8_t* vertices;
  int stride;
  unsigned formatFlags;
  VertexLayout layout;
  int vertexCount;
  const uint16_t* indices;
  int indexCount;
};

class DeviceRenderer : public Renderer {
 public:
  DeviceRenderer(int width, int height, std::string assetsFolder);

  // Reads the file from the assets folder; 0 when it is missing or unreadable.
  int LoadTexture(const char* fileName) override;
  bool CreateVertexBuffer(VertexBuffer** buffer) override;
  bool CreateIndexBuffer(IndexBuffer** buffer) override;
  bool SetCamera(float x, float y, float z, float heading, uint32_t, uint32_t) override;

  // The host's side: read the finished frame (before Present), then show it.
  virtual bool ReadFrame(Image* frame) = 0;
  virtual bool Present() = 0;

  int width() const { return width_; }
  int height() const { return height_; }

  // The buffers' side.
  void Select(MemoryIndexBuffer* buffer) { selected_ = buffer; }
  void Forget(MemoryIndexBuffer* buffer);
  bool DrawIndexed(const MemoryVertexBuffer& vertices, int primitiveType, int vertexCount,
                   int primitiveCount);

 protected:
  // Level 0 first, each next level half the size, down to 1 by 1; returns the handle, 0 when
  // the device refuses.
  virtual int CreateTexture(const std::vector<Image>& levels) = 0;
  virtual void SetView(const Matrix4& view) = 0;
  virtual bool DrawPrimitives(const DrawCall& call) = 0;

 private:
  int width_;
  int height_;
  std::string assetsFolder_;
  MemoryIndexBuffer* selected_ = nullptr;
};

// The device of this build: Direct3D 9 on Windows, OpenGL through OSMesa elsewhere. window
// is the host's main window, where the Direct3D frames appear.
std::unique_ptr<DeviceRenderer> CreateDeviceRenderer(HWND window, int width, int height,
                                                     const std::string& assetsFolder,
                                                     std::string* error);
