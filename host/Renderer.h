// The host's render device, as the module sees it. Compiled apart by the host: the order of
// the virtual operations is part of the interface.
#pragma once

#include <cstdint>

class VertexBuffer;
class IndexBuffer;

class Renderer {
 public:
  virtual ~Renderer() {}
  virtual bool BeginFrame(uint32_t flag) = 0;
  virtual bool EndFrame(uint32_t flag) = 0;
  virtual int LoadTexture(const char* fileName) = 0;  // 0 = none
  virtual bool SetTexture(int texture, uint32_t stage) = 0;
  virtual bool CreateVertexBuffer(VertexBuffer** buffer) = 0;  // null left there: refused
  virtual bool CreateIndexBuffer(IndexBuffer** buffer) = 0;
  virtual bool SetCamera(float x, float y, float z, float heading, uint32_t reserved1,
                         uint32_t reserved2) = 0;

  void SetClearColor(uint32_t color) { clearColor = color; }

  uint32_t clearColor = 0;
};
