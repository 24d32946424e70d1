// The buffer wrappers over the host's vertex and index buffers. They keep no copy of the
// data: every read, write and draw goes to the host. Virtual-table order is fixed:
//   destructor, CreateVertexBuffer, ReleaseBuffer, Draw, AddVertex, GetVertex, SetVertex,
//   then (IndexedVertexStore) Create, AddIndex.
#pragma once

#include <cstdint>

#include "host/IndexBuffer.h"
#include "host/Renderer.h"
#include "host/VertexBuffer.h"
#include "scene/Vertices.h"

template <class Vertex>
class VertexStore {
 public:
  VertexStore() : vertexBuffer(nullptr) {}
  // Our own level's release, never an override's.
  virtual ~VertexStore() { VertexStore::ReleaseBuffer(); }

  // A null renderer counts as a refusal.
  virtual bool CreateVertexBuffer(Renderer* renderer, int count) {
    if (!renderer) return false;
    renderer->CreateVertexBuffer(&vertexBuffer);
    if (!vertexBuffer) return false;
    vertexBuffer->Create(count, static_cast<int>(sizeof(Vertex)), 0,
                         VertexTraits<Vertex>::kFormatFlags);
    return true;
  }

  // Releases and deletes the vertex buffer.
  virtual void ReleaseBuffer() {
    if (vertexBuffer) {
      vertexBuffer->Release();
      delete vertexBuffer;
    }
    vertexBuffer = nullptr;
  }

  virtual bool Draw() = 0;

  virtual bool AddVertex(const Vertex* vertex) {
    if (!vertexBuffer) return false;
    return vertexBuffer->Add(vertex);
  }

  // False, with out untouched, when there is no buffer or the host does not hold the index.
  virtual bool GetVertex(int index, Vertex* out) {
    if (!vertexBuffer) return false;
    return vertexBuffer->CopyOut(index, out);
  }

  virtual bool SetVertex(int index, const Vertex* vertex) {
    if (!vertexBuffer) return false;
    vertexBuffer->Set(index, vertex);
    return true;
  }

  VertexBuffer* vertexBuffer;

 private:
  VertexStore(const VertexStore&) = delete;
  VertexStore& operator=(const VertexStore&) = delete;
};

template <class Vertex>
class IndexedVertexStore : public VertexStore<Vertex> {
 public:
  IndexedVertexStore() : indexBuffer(nullptr) {}
  ~IndexedVertexStore() override { IndexedVertexStore::ReleaseBuffer(); }

  // An indexed store gets its vertex buffer only through Create.
  bool CreateVertexBuffer(Renderer*, int) override { return false; }

  // Releases and deletes the index buffer only.
  void ReleaseBuffer() override {
    if (indexBuffer) {
      indexBuffer->Release();
      delete indexBuffer;
    }
    indexBuffer = nullptr;
  }

  virtual bool Create(Renderer* renderer, int vertexCount, int indexCount) {
    // Past this level's refusal, straight to the vertex store's own.
    if (!VertexStore<Vertex>::CreateVertexBuffer(renderer, vertexCount)) return false;
    renderer->CreateIndexBuffer(&indexBuffer);
    if (!indexBuffer) return false;
    indexBuffer->Create(indexCount, 2, 0);
    return true;
  }

  virtual bool AddIndex(uint16_t index) {
    if (!indexBuffer) return false;
    return indexBuffer->Add(&index);
  }

  // Joins two strip rows with degenerate triangles: the last index added (read back from the
  // host, which alone remembers it), first, first, second.
  bool AddStripJoin(uint16_t first, uint16_t second) {
    // Without a previous index there is nothing to repeat.
    if (!indexBuffer || indexBuffer->addedCount < 1) return false;
    const uint16_t last = indexBuffer->Get(indexBuffer->addedCount - 1);
    AddIndex(last);
    AddIndex(first);
    AddIndex(first);
    AddIndex(second);
    return true;
  }

  IndexBuffer* indexBuffer;
};

template <class Vertex>
class Mesh : public IndexedVertexStore<Vertex> {
 public:
  Mesh() {}
  // ReleaseBuffer as this level sees it: the index buffer's.
  ~Mesh() override { IndexedVertexStore<Vertex>::ReleaseBuffer(); }

  // Whether both buffers exist; draws nothing.
  bool Draw() override { return this->vertexBuffer && this->indexBuffer; }
};
