/*
 * Keeps vertices and indices in memory and turns calls into log strings instead of drawing. The
 * renderer appends a BufferRecord for each new buffer and hands the buffer its number and a
 * shared_ptr to the same RecordingState. Through that number the buffer finds its name and reports
 * its releases and its deletion, so BufferProblems can judge the whole run after the buffers are
 * gone. Records are never erased, because a buffer's number minus one is its record's position in
 * the vector.
 */
#include "tests/support/RecordingRenderer.h"

#include <cstdio>

namespace support {

namespace {

// %g drops trailing zeros, so -8.0f is logged as "-8" and 1.5f as "1.5"; expected strings in tests
// must use that form.
std::string Number(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
  return text;
}

// Maps a number counted from 1 to its record, or null when out of range. The pointer goes stale
// once another buffer is created, since push_back may move the records.
BufferRecord* RecordOf(RecordingState& state, int id) {
  if (id < 1 || id > static_cast<int>(state.buffers.size())) return nullptr;
  return &state.buffers[id - 1];
}

}  // namespace

// An empty prefix matches every call. End the prefix with "::" to select one buffer, because
// "VertexBuffer#1" also matches "VertexBuffer#10".
std::vector<std::string> CallLog::Filtered(const std::string& prefix) const {
  std::vector<std::string> out;
  for (const std::string& call : calls) {
    if (call.compare(0, prefix.size(), prefix) == 0) out.push_back(call);
  }
  return out;
}

int CallLog::Count(const std::string& prefix) const {
  int n = 0;
  for (const std::string& call : calls) {
    if (call.compare(0, prefix.size(), prefix) == 0) ++n;
  }
  return n;
}

// ---- RecordingVertexBuffer

RecordingVertexBuffer::RecordingVertexBuffer(std::shared_ptr<RecordingState> state, int id)
    : state(std::move(state)), id(id) {}

// The state member is still alive in this body, so the log and record can be updated even if the
// renderer is already gone.
RecordingVertexBuffer::~RecordingVertexBuffer() {
  state->log.Add(Name() + "::~VertexBuffer()");
  if (BufferRecord* record = RecordOf(*state, id)) {
    // Judged at the first deletion only, and true for exactly one Release: zero or two both leave
    // it false.
    if (record->deletions == 0) record->releasedBeforeDeletion = record->releases == 1;
    ++record->deletions;
    record->vertexBuffer = nullptr;
  }
}

const std::string& RecordingVertexBuffer::Name() const { return state->buffers[id - 1].name; }

// Starts the buffer afresh: a second Create discards the records held, but keeps the hidden
// indices and the rejection counters.
bool RecordingVertexBuffer::Create(int count, int stride, int usage, unsigned formatFlags) {
  char text[96];
  std::snprintf(text, sizeof text, "::Create(%d, %d, %d, 0x%X)", count, stride, usage, formatFlags);
  state->log.Add(Name() + text);
  this->count = count;
  // The log and count keep the caller's value, while capacity and stride are clamped to 0 so that
  // a negative one can't become a huge size_t below.
  this->capacity = count > 0 ? count : 0;
  this->stride = stride > 0 ? stride : 0;
  this->usage = usage;
  this->formatFlags = formatFlags;
  added = 0;
  // All storage is allocated here, zero-filled: Create(2, 8, ...) gives 16 bytes. Add then never
  // reallocates, so pointers from Get survive later Adds.
  data.assign(static_cast<size_t>(capacity) * this->stride, 0);
  return true;
}

bool RecordingVertexBuffer::Release() {
  state->log.Add(Name() + "::Release()");
  if (BufferRecord* record = RecordOf(*state, id)) ++record->releases;
  return true;
}

bool RecordingVertexBuffer::Add(const void* vertex) {
  // Logged before the capacity check, so a refused Add appears too, with the index it would have
  // taken.
  if (state->log.recordAdds) state->log.Add(Name() + "::Add(" + std::to_string(added) + ")");
  if (added >= capacity || stride == 0) {
    ++rejectedAdds;
    return false;
  }
  std::memcpy(data.data() + static_cast<size_t>(added) * stride, vertex, stride);
  ++added;
  return true;
}

bool RecordingVertexBuffer::Set(int index, const void* vertex) {
  if (state->log.recordWrites) state->log.Add(Name() + "::Set(" + std::to_string(index) + ")");
  // The bound is added, not capacity: a slot that is allocated but not yet filled can't be Set.
  if (index < 0 || index >= added) {
    ++rejectedSets;
    return false;
  }
  std::memcpy(data.data() + static_cast<size_t>(index) * stride, vertex, stride);
  return true;
}

bool RecordingVertexBuffer::Draw(int primitiveType, int vertexCount, int primitiveCount) {
  state->log.Add(Name() + "::Draw(" + std::to_string(primitiveType) + ", " +
                 std::to_string(vertexCount) + ", " + std::to_string(primitiveCount) + ")");
  return true;
}

// Returns a pointer into the buffer's own bytes, which the next Create or the deletion
// invalidates. A hidden index counts as a rejected Get although its record is intact.
const void* RecordingVertexBuffer::Get(int index) {
  if (state->log.recordReads) state->log.Add(Name() + "::Get(" + std::to_string(index) + ")");
  if (index < 0 || index >= added || hidden.count(index)) {
    ++rejectedGets;
    return nullptr;
  }
  return data.data() + static_cast<size_t>(index) * stride;
}

// ---- RecordingIndexBuffer

RecordingIndexBuffer::RecordingIndexBuffer(std::shared_ptr<RecordingState> state, int id)
    : state(std::move(state)), id(id) {}

RecordingIndexBuffer::~RecordingIndexBuffer() {
  state->log.Add(Name() + "::~IndexBuffer()");
  if (BufferRecord* record = RecordOf(*state, id)) {
    if (record->deletions == 0) record->releasedBeforeDeletion = record->releases == 1;
    ++record->deletions;
    record->indexBuffer = nullptr;
  }
}

const std::string& RecordingIndexBuffer::Name() const { return state->buffers[id - 1].name; }

// indexSize is only stored; the indices are kept as uint16_t whatever its value.
bool RecordingIndexBuffer::Create(int count, int indexSize, int usage) {
  state->log.Add(Name() + "::Create(" + std::to_string(count) + ", " + std::to_string(indexSize) +
                 ", " + std::to_string(usage) + ")");
  this->count = count;
  this->capacity = count > 0 ? count : 0;
  this->indexSize = indexSize;
  this->usage = usage;
  indices.clear();
  indices.reserve(static_cast<size_t>(capacity));
  addedCount = 0;
  return true;
}

bool RecordingIndexBuffer::Release() {
  state->log.Add(Name() + "::Release()");
  if (BufferRecord* record = RecordOf(*state, id)) ++record->releases;
  return true;
}

bool RecordingIndexBuffer::Add(const uint16_t* index) {
  // Logs the index value, unlike the vertex buffer, which logs the position.
  if (state->log.recordAdds) state->log.Add(Name() + "::Add(" + std::to_string(*index) + ")");
  if (static_cast<int>(indices.size()) >= capacity) {
    ++rejectedAdds;
    return false;
  }
  indices.push_back(*index);
  // Kept equal to the vector's size after each accepted Add; a refused one leaves it unchanged.
  addedCount = static_cast<int32_t>(indices.size());
  return true;
}

// A returned 0 may also be a stored index, so rejectedGets is what tells the two cases apart.
uint16_t RecordingIndexBuffer::Get(int position) {
  if (state->log.recordReads) {
    state->log.Add(Name() + "::Get(" + std::to_string(position) + ")");
  }
  if (position < 0 || position >= static_cast<int>(indices.size())) {
    ++rejectedGets;
    return 0;
  }
  return indices[static_cast<size_t>(position)];
}

bool RecordingIndexBuffer::Select() {
  state->log.Add(Name() + "::Select()");
  return true;
}

// ---- RecordingRenderer

RecordingRenderer::RecordingRenderer() : state(std::make_shared<RecordingState>()) {}

bool RecordingRenderer::BeginFrame(uint32_t flag) {
  state->log.Add("Renderer::BeginFrame(" + std::to_string(flag) + ")");
  return true;
}

bool RecordingRenderer::EndFrame(uint32_t flag) {
  state->log.Add("Renderer::EndFrame(" + std::to_string(flag) + ")");
  return true;
}

int RecordingRenderer::LoadTexture(const char* fileName) {
  // The null check is needed because appending a null char pointer to a std::string is undefined.
  state->log.Add(std::string("Renderer::LoadTexture(") + (fileName ? fileName : "null") + ")");
  return nextTexture;
}

bool RecordingRenderer::SetTexture(int texture, uint32_t stage) {
  state->log.Add("Renderer::SetTexture(" + std::to_string(texture) + ", " + std::to_string(stage) +
                 ")");
  return true;
}

bool RecordingRenderer::CreateVertexBuffer(VertexBuffer** buffer) {
  // A refusal adds no record, so it uses up no number and the next buffer made follows on without
  // a gap.
  if (refuseVertexBuffer) {
    state->log.Add("Renderer::CreateVertexBuffer -> null");
    *buffer = nullptr;
    return false;
  }
  // Taken before the push_back: with two records present the new buffer is number 3, stored at
  // position 2.
  const int id = static_cast<int>(state->buffers.size()) + 1;
  BufferRecord record;
  record.name = "VertexBuffer#" + std::to_string(id);
  record.isVertexBuffer = true;
  // The record must be in the vector before the buffer is used, since the buffer looks up its name
  // there.
  state->buffers.push_back(record);
  RecordingVertexBuffer* made = new RecordingVertexBuffer(state, id);
  // Set through back() because push_back stored a copy of the local record. The caller owns the
  // buffer and deletes it; this pointer is only for lookup.
  state->buffers.back().vertexBuffer = made;
  state->log.Add("Renderer::CreateVertexBuffer -> " + record.name);
  *buffer = made;
  return true;
}

bool RecordingRenderer::CreateIndexBuffer(IndexBuffer** buffer) {
  if (refuseIndexBuffer) {
    state->log.Add("Renderer::CreateIndexBuffer -> null");
    *buffer = nullptr;
    return false;
  }
  // Counts vertex buffers as well, so an index buffer made after one vertex buffer is
  // IndexBuffer#2.
  const int id = static_cast<int>(state->buffers.size()) + 1;
  BufferRecord record;
  record.name = "IndexBuffer#" + std::to_string(id);
  record.isVertexBuffer = false;
  state->buffers.push_back(record);
  RecordingIndexBuffer* made = new RecordingIndexBuffer(state, id);
  state->buffers.back().indexBuffer = made;
  state->log.Add("Renderer::CreateIndexBuffer -> " + record.name);
  *buffer = made;
  return true;
}

bool RecordingRenderer::SetCamera(float x, float y, float z, float heading, uint32_t reserved1,
                                  uint32_t reserved2) {
  state->log.Add("Renderer::SetCamera(" + Number(x) + ", " + Number(y) + ", " + Number(z) + ", " +
                 Number(heading) + ", " + std::to_string(reserved1) + ", " +
                 std::to_string(reserved2) + ")");
  return true;
}

// Numbers are shared by both kinds, and an index buffer's record never gets a vertexBuffer, so
// asking for its number here gives null.
RecordingVertexBuffer* RecordingRenderer::VertexBufferNumber(int n) const {
  if (n < 1 || n > static_cast<int>(state->buffers.size())) return nullptr;
  return state->buffers[n - 1].vertexBuffer;
}

RecordingIndexBuffer* RecordingRenderer::IndexBufferNumber(int n) const {
  if (n < 1 || n > static_cast<int>(state->buffers.size())) return nullptr;
  return state->buffers[n - 1].indexBuffer;
}

RecordingVertexBuffer* RecordingRenderer::LastVertexBuffer() const {
  for (auto it = state->buffers.rbegin(); it != state->buffers.rend(); ++it) {
    if (it->isVertexBuffer) return it->vertexBuffer;
  }
  return nullptr;
}

RecordingIndexBuffer* RecordingRenderer::LastIndexBuffer() const {
  for (auto it = state->buffers.rbegin(); it != state->buffers.rend(); ++it) {
    if (!it->isVertexBuffer) return it->indexBuffer;
  }
  return nullptr;
}

int RecordingRenderer::LiveBuffers() const {
  int n = 0;
  // Only deletion counts: a buffer that was released but not yet deleted is still live.
  for (const BufferRecord& record : state->buffers) n += record.deletions == 0 ? 1 : 0;
  return n;
}

// Call it after the buffers are cleaned up, as a living one is reported as deleted 0 times. The
// checks are independent, so a buffer deleted without a Release yields two entries.
std::string RecordingRenderer::BufferProblems() const {
  std::string problems;
  for (const BufferRecord& record : state->buffers) {
    if (record.releases != 1) {
      problems += record.name + " released " + std::to_string(record.releases) + " times; ";
    }
    if (record.deletions != 1) {
      problems += record.name + " deleted " + std::to_string(record.deletions) + " times; ";
    }
    if (record.deletions >= 1 && !record.releasedBeforeDeletion) {
      problems += record.name + " deleted without one Release before; ";
    }
  }
  return problems;
}

}  // namespace support
