// The host's vertex and index buffers. Their data stays in memory, where the module reads
// and writes single vertices every frame; the renderer hands it to the device when drawn.
#pragma once

#include <cstdint>
#include <vector>

#include "host/IndexBuffer.h"
#include "host/VertexBuffer.h"
#include "hostapp/VertexLayout.h"

class DeviceRenderer;

class MemoryVertexBuffer : public VertexBuffer {
 public:
  explicit MemoryVertexBuffer(DeviceRenderer& renderer) : renderer_(renderer) {}

  // count becomes the buffer's size; vertices are held once added, numbered from 0.
  bool Create(int count, int stride, int usage, unsigned formatFlags) override;
  bool Release() override;
  bool Add(const void* vertex) override;
  bool Set(int index, const void* vertex) override;
  bool Draw(int primitiveType, int vertexCount, int primitiveCount) override;
  const void* Get(int index) override;

  int held() const { return held_; }
  int stride() const { return stride_; }
  unsigned formatFlags() const { return formatFlags_; }
  const VertexLayout& layout() const { return layout_; }
  const uint8_t* data() const { return data_.data(); }

 private:
  DeviceRenderer& renderer_;
  std::vector<uint8_t> data_;
  int stride_ = 0;
  unsigned formatFlags_ = 0;
  VertexLayout layout_;
  int held_ = 0;
};

class MemoryIndexBuffer : public IndexBuffer {
 public:
  explicit MemoryIndexBuffer(DeviceRenderer& renderer) : renderer_(renderer) {}
  ~MemoryIndexBuffer() override;

  bool Create(int count, int indexSize, int usage) override;  // 16-bit indices only
  bool Release() override;
  bool Add(const uint16_t* index) override;
  uint16_t Get(int position) override;  // 0 for a position not added
  bool Select() override;

  const std::vector<uint16_t>& indices() const { return indices_; }

 private:
  DeviceRenderer& renderer_;
  std::vector<uint16_t> indices_;
};
