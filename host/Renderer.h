// The host's render device, as the module sees it. Compiled apart by the host: the order of
// the virtual operations is part of the interface. No operation may throw, and the module
// reads none of the bool results.
//
// Each Update calls SetClearColor, SetCamera, BeginFrame, SetTexture, the terrain's draw and
// EndFrame, in that order.
#pragma once

#include <cstdint>

class VertexBuffer;
class IndexBuffer;

class Renderer {
 public:
  // The host's to call, after the module's Release.
  virtual ~Renderer() {}
  // Before the frame's draws: the place to clear to clearColor. The flag is always 1.
  virtual bool BeginFrame(uint32_t flag) = 0;
  // After the frame's draws. The flag is always 1.
  virtual bool EndFrame(uint32_t flag) = 0;
  // Once, in Init, for "grid.bmp"; where to find the file is the host's choice. Gives a handle
  // that is valid in every later frame and that the module never releases, or 0 for no texture.
  virtual int LoadTexture(const char* fileName) = 0;
  // The texture of the next draws: a handle from LoadTexture, 0 for none. The stage is always 0.
  virtual bool SetTexture(int texture, uint32_t stage) = 0;
  // In Init: store a new, empty buffer, or leave null to refuse. The module owns it from then
  // on, and in Release calls its Release and deletes it.
  virtual bool CreateVertexBuffer(VertexBuffer** buffer) = 0;
  // The same for an index buffer.
  virtual bool CreateIndexBuffer(IndexBuffer** buffer) = 0;
  // The frame's view: the eye stands at (-x, -y, -z) and looks along (-sin heading, 0,
  // cos heading), the heading in radians. The last two are always 0.
  virtual bool SetCamera(float x, float y, float z, float heading, uint32_t reserved1,
                         uint32_t reserved2) = 0;

  // First thing in every Update.
  void SetClearColor(uint32_t color) { clearColor = color; }

  uint32_t clearColor = 0;  // the frame's background, for the host to read in BeginFrame
};
