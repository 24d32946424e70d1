// A plain in-memory host: buffers that keep their data in arrays and do nothing else, as
// cheap as a host can be. For benchmarks and for tests that need no call log.
#pragma once

#include <cstdint>
#include <vector>

#include "host/IndexBuffer.h"
#include "host/Renderer.h"
#include "host/VertexBuffer.h"

namespace support {

class MemoryVertexBuffer : public VertexBuffer {
 public:
  bool Create(int count, int stride, int usage, unsigned formatFlags) override;
  bool Release() override { return true; }
  bool Add(const void* vertex) override;
  bool Set(int index, const void* vertex) override;
  bool Draw(int, int, int) override { return true; }
  const void* Get(int index) override;

  int Added() const { return added; }
  int Stride() const { return stride; }
  const unsigned char* Data() const { return data.data(); }
  unsigned char* Data() { return data.data(); }

 private:
  int capacity = 0;
  int stride = 0;
  int added = 0;
  std::vector<unsigned char> data;
};

class MemoryIndexBuffer : public IndexBuffer {
 public:
  bool Create(int count, int indexSize, int usage) override;
  bool Release() override { return true; }
  bool Add(const uint16_t* index) override;
  uint16_t Get(int position) override;
  bool Select() override { return true; }

  std::vector<uint16_t> indices;
};

class MemoryRenderer : public Renderer {
 public:
  bool BeginFrame(uint32_t) override { return true; }
  bool EndFrame(uint32_t) override { return true; }
  int LoadTexture(const char*) override { return 1; }
  bool SetTexture(int, uint32_t) override { return true; }
  bool CreateVertexBuffer(VertexBuffer** buffer) override;
  bool CreateIndexBuffer(IndexBuffer** buffer) override;
  bool SetCamera(float, float, float, float, uint32_t, uint32_t) override { return true; }

  // The last buffers made (owned by whoever asked for them).
  MemoryVertexBuffer* lastVertexBuffer = nullptr;
  MemoryIndexBuffer* lastIndexBuffer = nullptr;
};

}  // namespace support
