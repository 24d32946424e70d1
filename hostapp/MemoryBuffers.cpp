/*
 * Keeps vertices and indices in plain vectors between a fixed capacity, count, and a fill level,
 * held_ or addedCount. Create sets the capacity and empties the buffer, Add appends until it is
 * full, and the indexed calls reach only what was added. Draw names no index buffer: the renderer
 * keeps the one last passed to it by Select.
 */
#include "hostapp/MemoryBuffers.h"

#include <cstring>
#include <new>

#include "hostapp/DeviceRenderer.h"

bool MemoryVertexBuffer::Create(int newCount, int stride, int, unsigned formatFlags) {
  VertexLayout layout;
  // Refused arguments leave the buffer as it was. The stride may be larger than the layout, and
  // Add and Set then copy the extra bytes too.
  if (newCount < 0 || !LayoutForFormat(formatFlags, &layout) || stride < layout.size) return false;
  try {
    data_.assign(static_cast<size_t>(newCount) * static_cast<size_t>(stride), 0);
  } catch (const std::bad_alloc&) {
    return false;
  }
  stride_ = stride;
  formatFlags_ = formatFlags;
  layout_ = layout;
  count = newCount;
  held_ = 0;
  return true;
}

bool MemoryVertexBuffer::Release() {
  data_.clear();
  data_.shrink_to_fit();
  count = 0;
  held_ = 0;
  return true;
}

bool MemoryVertexBuffer::Add(const void* vertex) {
  if (held_ >= count) return false;
  std::memcpy(&data_[static_cast<size_t>(held_) * stride_], vertex, static_cast<size_t>(stride_));
  ++held_;
  return true;
}

bool MemoryVertexBuffer::Set(int index, const void* vertex) {
  // The limit is held_, not count: with room for 10 and 4 added, index 4 is refused.
  if (index < 0 || index >= held_) return false;
  std::memcpy(&data_[static_cast<size_t>(index) * stride_], vertex, static_cast<size_t>(stride_));
  return true;
}

bool MemoryVertexBuffer::Draw(int primitiveType, int vertexCount, int primitiveCount) {
  return renderer_.DrawIndexed(*this, primitiveType, vertexCount, primitiveCount);
}

const void* MemoryVertexBuffer::Get(int index) {
  if (index < 0 || index >= held_) return nullptr;
  // Points into data_ itself, so a later Set shows through it, and the next Create or Release
  // makes it invalid.
  return &data_[static_cast<size_t>(index) * stride_];
}

// The renderer keeps the buffer selected last; it must not outlive it.
MemoryIndexBuffer::~MemoryIndexBuffer() { renderer_.Forget(this); }

bool MemoryIndexBuffer::Create(int newCount, int indexSize, int) {
  if (newCount < 0 || indexSize != 2) return false;
  try {
    // Room for all count indices is taken here, where running out of memory can be answered with
    // false, so push_back in Add need not allocate.
    indices_.reserve(static_cast<size_t>(newCount));
  } catch (const std::bad_alloc&) {
    return false;
  }
  indices_.clear();
  count = newCount;
  addedCount = 0;
  return true;
}

bool MemoryIndexBuffer::Release() {
  indices_.clear();
  indices_.shrink_to_fit();
  count = 0;
  addedCount = 0;
  return true;
}

bool MemoryIndexBuffer::Add(const uint16_t* index) {
  if (addedCount >= count) return false;
  indices_.push_back(*index);
  addedCount = static_cast<int32_t>(indices_.size());
  return true;
}

uint16_t MemoryIndexBuffer::Get(int position) {
  if (position < 0 || position >= addedCount) return 0;
  return indices_[static_cast<size_t>(position)];
}

bool MemoryIndexBuffer::Select() {
  renderer_.Select(this);
  return true;
}
