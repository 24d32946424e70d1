// A test Renderer whose host buffers keep their data in memory and record every call, in
// order, as strings in one CallLog shared by the renderer and all its buffers:
//   "Renderer::CreateVertexBuffer -> VertexBuffer#1"   (or "-> null" when refused)
//   "VertexBuffer#1::Create(8, 20, 0, 0x102)"  "VertexBuffer#1::Add(0)"  "VertexBuffer#1::Get(5)"
//   "VertexBuffer#1::Set(5)"  "VertexBuffer#1::Draw(4, 8, 12)"  "VertexBuffer#1::Release()"
//   "VertexBuffer#1::~VertexBuffer()"
//   "IndexBuffer#2::Create(36, 2, 0)"  "IndexBuffer#2::Add(7)"  "IndexBuffer#2::Get(5)"
//   "IndexBuffer#2::Select()"  "IndexBuffer#2::Release()"  "IndexBuffer#2::~IndexBuffer()"
//   "Renderer::BeginFrame(1)"  "Renderer::EndFrame(1)"  "Renderer::LoadTexture(grid.bmp)"
//   "Renderer::SetTexture(7, 0)"  "Renderer::SetCamera(0, -8, 0, 0, 0, 0)"
// Buffers are numbered from 1 in the order the renderer made them, vertex and index alike.
// Buffer accesses (Add, Get, Set) can be left out of the log for big meshes (CallLog flags).
// The renderer tracks every buffer's Release and deletion; buffers may outlive it.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "host/IndexBuffer.h"
#include "host/Renderer.h"
#include "host/VertexBuffer.h"

namespace support {

class CallLog {
 public:
  void Add(std::string call) { calls.push_back(std::move(call)); }
  void Clear() { calls.clear(); }
  // Calls of one object or kind, e.g. Filtered("IndexBuffer#2::").
  std::vector<std::string> Filtered(const std::string& prefix) const;
  // How many recorded calls start with the prefix.
  int Count(const std::string& prefix) const;

  std::vector<std::string> calls;
  bool recordAdds = true;    // VertexBuffer::Add, IndexBuffer::Add
  bool recordReads = true;   // VertexBuffer::Get, IndexBuffer::Get
  bool recordWrites = true;  // VertexBuffer::Set
};

class RecordingVertexBuffer;
class RecordingIndexBuffer;

// What the renderer knows of each buffer it made, kept after the buffer is deleted.
struct BufferRecord {
  std::string name;  // "VertexBuffer#1"
  bool isVertexBuffer = true;
  int releases = 0;
  int deletions = 0;
  bool releasedBeforeDeletion = false;
  RecordingVertexBuffer* vertexBuffer = nullptr;  // null once deleted
  RecordingIndexBuffer* indexBuffer = nullptr;    // null once deleted
};

struct RecordingState {
  CallLog log;
  std::vector<BufferRecord> buffers;
};

class RecordingVertexBuffer : public VertexBuffer {
 public:
  RecordingVertexBuffer(std::shared_ptr<RecordingState> state, int id);
  ~RecordingVertexBuffer() override;
  bool Create(int count, int stride, int usage, unsigned formatFlags) override;
  bool Release() override;
  bool Add(const void* vertex) override;             // false before Create and once full
  bool Set(int index, const void* vertex) override;  // ignored for an index not held
  bool Draw(int primitiveType, int vertexCount, int primitiveCount) override;
  const void* Get(int index) override;  // null for an index not held or hidden

  const std::string& Name() const;
  int Added() const { return added; }
  // The record at an index held (null otherwise), read without a log entry.
  template <class Vertex>
  Vertex* At(int index) {
    return const_cast<Vertex*>(static_cast<const RecordingVertexBuffer*>(this)->At<Vertex>(index));
  }
  template <class Vertex>
  const Vertex* At(int index) const {
    if (index < 0 || index >= added || sizeof(Vertex) != static_cast<size_t>(stride)) {
      return nullptr;
    }
    return reinterpret_cast<const Vertex*>(data.data() + static_cast<size_t>(index) * stride);
  }
  // Copies of every record held, in order; empty if Vertex is not the buffer's record type.
  template <class Vertex>
  std::vector<Vertex> Records() const {
    std::vector<Vertex> out;
    for (int i = 0; i < added; ++i) {
      const Vertex* v = At<Vertex>(i);
      if (!v) break;
      out.push_back(*v);
    }
    return out;
  }

  int capacity = 0;
  int stride = 0;
  int usage = 0;
  unsigned formatFlags = 0;
  std::set<int> hidden;  // indices for which Get answers null although they are held
  int rejectedAdds = 0;  // Add past the capacity or before Create
  int rejectedSets = 0;  // Set of an index not held
  int rejectedGets = 0;  // Get answering null

 private:
  std::shared_ptr<RecordingState> state;
  int id;
  int added = 0;
  std::vector<unsigned char> data;
};

class RecordingIndexBuffer : public IndexBuffer {
 public:
  RecordingIndexBuffer(std::shared_ptr<RecordingState> state, int id);
  ~RecordingIndexBuffer() override;
  bool Create(int count, int indexSize, int usage) override;
  bool Release() override;
  bool Add(const uint16_t* index) override;  // false before Create and once full
  uint16_t Get(int position) override;       // 0 for a position not held
  bool Select() override;

  const std::string& Name() const;

  std::vector<uint16_t> indices;  // added so far
  int capacity = 0;
  int indexSize = 0;
  int usage = 0;
  int rejectedAdds = 0;
  int rejectedGets = 0;

 private:
  std::shared_ptr<RecordingState> state;
  int id;
};

class RecordingRenderer : public Renderer {
 public:
  RecordingRenderer();
  bool BeginFrame(uint32_t flag) override;
  bool EndFrame(uint32_t flag) override;
  int LoadTexture(const char* fileName) override;  // answers nextTexture
  bool SetTexture(int texture, uint32_t stage) override;
  bool CreateVertexBuffer(VertexBuffer** buffer) override;  // null when refuseVertexBuffer
  bool CreateIndexBuffer(IndexBuffer** buffer) override;    // null when refuseIndexBuffer
  bool SetCamera(float x, float y, float z, float heading, uint32_t reserved1,
                 uint32_t reserved2) override;

  CallLog& Log() { return state->log; }
  const std::vector<std::string>& Calls() const { return state->log.calls; }
  // The n-th buffer made (from 1) while it lives; null if it is of the other kind or deleted.
  RecordingVertexBuffer* VertexBufferNumber(int n) const;
  RecordingIndexBuffer* IndexBufferNumber(int n) const;
  // The last vertex or index buffer made that still lives, or null.
  RecordingVertexBuffer* LastVertexBuffer() const;
  RecordingIndexBuffer* LastIndexBuffer() const;
  const std::vector<BufferRecord>& Buffers() const { return state->buffers; }
  int LiveBuffers() const;
  // "" when every buffer made was Release()d once and then deleted once; else what went wrong.
  std::string BufferProblems() const;

  bool refuseVertexBuffer = false;
  bool refuseIndexBuffer = false;
  int nextTexture = 7;

 private:
  std::shared_ptr<RecordingState> state;
};

}  // namespace support
