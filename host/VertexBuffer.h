// The host's vertex buffer. The module owns each one it got from the Renderer. The order of
// the virtual operations is fixed, and none may throw.
#pragma once

#include <cstdint>
#include <cstring>

class VertexBuffer {
 public:
  // The module deletes the buffer through it, right after Release.
  virtual ~VertexBuffer() {}
  // Once, first: room for `count` records of `stride` bytes in Direct3D's flexible vertex format
  // `formatFlags`; usage is always 0. The result is not read: after a failure, refuse each Add.
  virtual bool Create(int count, int stride, int usage, unsigned formatFlags) = 0;
  // Once, last: give up the device's resources. The result is not read.
  virtual bool Release() = 0;
  // In Init: appends a copy of the record, numbered from 0; true when it was appended.
  virtual bool Add(const void* vertex) = 0;
  // Overwrites a vertex with a copy of the record; each frame does so for every terrain vertex.
  // The result is not read.
  virtual bool Set(int index, const void* vertex) = 0;
  // Between BeginFrame and EndFrame: draws through the index buffer selected last, as Direct3D's
  // primitive type 4 (triangle list) or 5 (strip). The result is not read.
  virtual bool Draw(int primitiveType, int vertexCount, int primitiveCount) = 0;
  // The record inside the buffer, which the module copies at once; null for an index that it
  // does not hold. Called some 100,000 times a frame: keep the data in memory.
  virtual const void* Get(int index) = 0;

  // What the module passes to Draw as the vertex count.
  int GetCount() const { return count; }

  // Copies one whole record; false, with `out` untouched, for an index that is not held.
  template <class Vertex>
  bool CopyOut(int index, Vertex* out) {
    const void* vertex = Get(index);
    if (!vertex) return false;
    std::memcpy(out, vertex, sizeof(Vertex));
    return true;
  }

  int32_t count = 0;  // kept by the host: the number of vertices once the buffer is full
};
