// The host's buffer of 16-bit indices. The module owns each one it got from the Renderer. The
// order of the virtual operations is fixed, and none may throw.
#pragma once

#include <cstdint>

class IndexBuffer {
 public:
  // The module deletes the buffer through it, right after Release.
  virtual ~IndexBuffer() {}
  // Once, first: room for `count` indices; indexSize is always 2 and usage 0. The result is not
  // read: after a failure, refuse each Add.
  virtual bool Create(int count, int indexSize, int usage) = 0;
  // Once, last: give up the device's resources. The result is not read.
  virtual bool Release() = 0;
  // In Init: appends a copy of the index and counts it in addedCount; true when it was appended.
  virtual bool Add(const uint16_t* index) = 0;
  // In Init: the index added at that position, from 0. The module asks for the last one added.
  virtual uint16_t Get(int position) = 0;
  // Right before VertexBuffer::Draw, which then draws through this buffer. The result is not read.
  virtual bool Select() = 0;

  // What the module works out a draw's primitive count from.
  int GetCount() const { return count; }

  int32_t count = 0;       // kept by the host: the number of indices once the buffer is full
  int32_t addedCount = 0;  // kept by the host: how many were added so far
};
