// The host's buffer of 16-bit indices.
#pragma once

#include <cstdint>

class IndexBuffer {
 public:
  virtual ~IndexBuffer() {}
  virtual bool Create(int count, int indexSize, int usage) = 0;
  virtual bool Release() = 0;
  virtual bool Add(const uint16_t* index) = 0;  // copies the index during the call
  virtual uint16_t Get(int position) = 0;       // positions in the order of adding, from 0
  virtual bool Select() = 0;                    // index buffer of the next VertexBuffer::Draw

  int GetCount() const { return count; }

  int32_t count = 0;
  int32_t addedCount = 0;
};
