/*
 * Keeps vertices and indices in vectors, so that code written for the host's renderer runs without
 * a graphics device. Create fixes how many elements a buffer takes, Add appends until that number
 * is reached, and access by index reaches just what was added. The renderer makes buffers for its
 * callers and remembers the latest of each kind.
 */
#include "tests/support/MemoryRenderer.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace support {

bool MemoryVertexBuffer::Create(int count, int stride, int, unsigned) try {
  // Negative counts and strides are taken as 0, which gives a buffer that refuses each Add.
  data.assign(static_cast<size_t>(std::max(count, 0)) * std::max(stride, 0), 0);
  this->count = count;
  capacity = std::max(count, 0);
  this->stride = std::max(stride, 0);
  added = 0;
  return true;
} catch (const std::bad_alloc&) {
  return false;
}

bool MemoryVertexBuffer::Add(const void* vertex) {
  if (added >= capacity || stride == 0) return false;
  std::memcpy(data.data() + static_cast<size_t>(added) * stride, vertex, stride);
  ++added;
  return true;
}

bool MemoryVertexBuffer::Set(int index, const void* vertex) {
  // As unsigned, -1 becomes 4294967295, so one comparison rejects negative indices and those not
  // yet added.
  if (static_cast<unsigned>(index) >= static_cast<unsigned>(added)) return false;
  std::memcpy(data.data() + static_cast<size_t>(index) * stride, vertex, stride);
  return true;
}

const void* MemoryVertexBuffer::Get(int index) {
  if (static_cast<unsigned>(index) >= static_cast<unsigned>(added)) return nullptr;
  return data.data() + static_cast<size_t>(index) * stride;
}

bool MemoryIndexBuffer::Create(int count, int, int) try {
  // Reserving first keeps the old indices if memory runs out, and lets Add append up to count
  // without allocating.
  indices.reserve(static_cast<size_t>(std::max(count, 0)));
  indices.clear();
  this->count = count;
  addedCount = 0;
  return true;
} catch (const std::bad_alloc&) {
  return false;
}

bool MemoryIndexBuffer::Add(const uint16_t* index) {
  if (static_cast<int>(indices.size()) >= count) return false;
  indices.push_back(*index);
  addedCount = static_cast<int32_t>(indices.size());
  return true;
}

uint16_t MemoryIndexBuffer::Get(int position) {
  // A 0 for a position outside the buffer looks the same as a stored 0.
  if (static_cast<unsigned>(position) >= indices.size()) return 0;
  return indices[position];
}

bool MemoryRenderer::CreateVertexBuffer(VertexBuffer** buffer) {
  // Without memory this gives null, so the caller gets false and a null buffer instead of an
  // exception.
  lastVertexBuffer = new (std::nothrow) MemoryVertexBuffer;
  *buffer = lastVertexBuffer;
  return *buffer != nullptr;
}

bool MemoryRenderer::CreateIndexBuffer(IndexBuffer** buffer) {
  lastIndexBuffer = new (std::nothrow) MemoryIndexBuffer;
  *buffer = lastIndexBuffer;
  return *buffer != nullptr;
}

}  // namespace support
