#include "tests/support/MemoryRenderer.h"

#include <cstring>

namespace support {

bool MemoryVertexBuffer::Create(int count, int stride, int, unsigned) {
  this->count = count;
  capacity = count > 0 ? count : 0;
  this->stride = stride > 0 ? stride : 0;
  added = 0;
  data.assign(static_cast<size_t>(capacity) * this->stride, 0);
  return true;
}

bool MemoryVertexBuffer::Add(const void* vertex) {
  if (added >= capacity || stride == 0) return false;
  std::memcpy(data.data() + static_cast<size_t>(added) * stride, vertex, stride);
  ++added;
  return true;
}

bool MemoryVertexBuffer::Set(int index, const void* vertex) {
  if (static_cast<unsigned>(index) >= static_cast<unsigned>(added)) return false;
  std::memcpy(data.data() + static_cast<size_t>(index) * stride, vertex, stride);
  return true;
}

const void* MemoryVertexBuffer::Get(int index) {
  if (static_cast<unsigned>(index) >= static_cast<unsigned>(added)) return nullptr;
  return data.data() + static_cast<size_t>(index) * stride;
}

bool MemoryIndexBuffer::Create(int count, int, int) {
  this->count = count;
  indices.clear();
  indices.reserve(count > 0 ? static_cast<size_t>(count) : 0);
  addedCount = 0;
  return true;
}

bool MemoryIndexBuffer::Add(const uint16_t* index) {
  if (static_cast<int>(indices.size()) >= count) return false;
  indices.push_back(*index);
  addedCount = static_cast<int32_t>(indices.size());
  return true;
}

uint16_t MemoryIndexBuffer::Get(int position) {
  if (static_cast<unsigned>(position) >= indices.size()) return 0;
  return indices[position];
}

bool MemoryRenderer::CreateVertexBuffer(VertexBuffer** buffer) {
  lastVertexBuffer = new MemoryVertexBuffer;
  *buffer = lastVertexBuffer;
  return true;
}

bool MemoryRenderer::CreateIndexBuffer(IndexBuffer** buffer) {
  lastIndexBuffer = new MemoryIndexBuffer;
  *buffer = lastIndexBuffer;
  return true;
}

}  // namespace support
