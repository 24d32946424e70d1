// The host's vertex buffer. The module calls these operations and runs the inline members.
#pragma once

#include <cstdint>
#include <cstring>

class VertexBuffer {
 public:
  virtual ~VertexBuffer() {}
  virtual bool Create(int count, int stride, int usage, unsigned formatFlags) = 0;
  virtual bool Release() = 0;
  virtual bool Add(const void* vertex) = 0;  // copies the record during the call
  virtual bool Set(int index, const void* vertex) = 0;
  virtual bool Draw(int primitiveType, int vertexCount, int primitiveCount) = 0;
  virtual const void* Get(int index) = 0;  // null for an index the buffer does not hold

  int GetCount() const { return count; }

  template <class Vertex>
  bool CopyOut(int index, Vertex* out) {
    const void* vertex = Get(index);
    if (!vertex) return false;
    std::memcpy(out, vertex, sizeof(Vertex));
    return true;
  }

  int32_t count = 0;
};
