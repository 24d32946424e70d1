// The host's buffers keep what the module adds, answer single-vertex reads and writes, and
// hand a draw to the device only when everything it reads is there.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "hostapp/DeviceRenderer.h"
#include "hostapp/MemoryBuffers.h"

namespace {

struct LitVertex {  // format 0x152
  float x, y, z, nx, ny, nz;
  uint32_t diffuse;
  float u, v;
};

// A device that records the draws that pass the checks.
class RecordingRenderer : public DeviceRenderer {
 public:
  RecordingRenderer() : DeviceRenderer(16, 16, ".") {}
  bool BeginFrame(uint32_t) override { return true; }
  bool EndFrame(uint32_t) override { return true; }
  bool SetTexture(int, uint32_t) override { return true; }
  bool ReadFrame(Image*) override { return false; }
  bool Present() override { return true; }

  std::vector<DrawCall> draws;

 protected:
  int CreateTexture(const std::vector<Image>&) override { return 0; }
  void SetView(const Matrix4&) override {}
  bool DrawPrimitives(const DrawCall& call) override {
    draws.push_back(call);
    return true;
  }
};

LitVertex Numbered(int i) {
  float f = static_cast<float>(i);
  return LitVertex{f, f + 0.5f, -f, 0, 1, 0, 0xFF000000u | static_cast<uint32_t>(i), f / 10, 0};
}

class BufferTest : public ::testing::Test {
 protected:
  std::unique_ptr<VertexBuffer> NewVertices(int count) {
    VertexBuffer* buffer = nullptr;
    EXPECT_TRUE(renderer.CreateVertexBuffer(&buffer));
    EXPECT_TRUE(buffer->Create(count, sizeof(LitVertex), 0, 0x152));
    return std::unique_ptr<VertexBuffer>(buffer);
  }
  std::unique_ptr<IndexBuffer> NewIndices(const std::vector<uint16_t>& indices) {
    IndexBuffer* buffer = nullptr;
    EXPECT_TRUE(renderer.CreateIndexBuffer(&buffer));
    EXPECT_TRUE(buffer->Create(static_cast<int>(indices.size()), 2, 0));
    for (uint16_t index : indices) EXPECT_TRUE(buffer->Add(&index));
    return std::unique_ptr<IndexBuffer>(buffer);
  }

  RecordingRenderer renderer;
};

TEST_F(BufferTest, VertexBufferCreateTakesTheModulesFormatsOnly) {
  struct Case {
    int stride;
    unsigned flags;
    bool made;
  } cases[] = {
      {36, 0x152, true},  {20, 0x102, true},  {40, 0x152, true},  // a wider stride is fine
      {32, 0x152, false},                                         // too narrow for the fields
      {12, 0x000, false},                                         // no position
      {36, 0x153, false}, {36, 0x352, false},                     // bits the host does not draw
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flags);
    VertexBuffer* buffer = nullptr;
    ASSERT_TRUE(renderer.CreateVertexBuffer(&buffer));
    EXPECT_EQ(buffer->Create(3, c.stride, 0, c.flags), c.made);
    delete buffer;
  }
}

TEST_F(BufferTest, VerticesAreNumberedInTheOrderAddedAndHeldUpToTheCount) {
  std::unique_ptr<VertexBuffer> buffer = NewVertices(3);
  EXPECT_EQ(buffer->GetCount(), 3);
  EXPECT_EQ(buffer->Get(0), nullptr) << "nothing held before the first Add";
  for (int i = 0; i < 3; ++i) {
    LitVertex v = Numbered(i);
    EXPECT_TRUE(buffer->Add(&v));
    std::memset(&v, 0, sizeof v);  // the buffer took its own copy
  }
  LitVertex extra = Numbered(9);
  EXPECT_FALSE(buffer->Add(&extra)) << "full";
  for (int i = 0; i < 3; ++i) {
    LitVertex out{};
    ASSERT_TRUE(buffer->CopyOut(i, &out));
    LitVertex expected = Numbered(i);
    EXPECT_EQ(std::memcmp(&out, &expected, sizeof out), 0) << "vertex " << i;
  }
  for (int index : {-1, 3, 1000}) EXPECT_EQ(buffer->Get(index), nullptr) << index;
}

TEST_F(BufferTest, SetOverwritesOneHeldVertex) {
  std::unique_ptr<VertexBuffer> buffer = NewVertices(4);
  for (int i = 0; i < 2; ++i) {
    LitVertex v = Numbered(i);
    buffer->Add(&v);
  }
  LitVertex changed = Numbered(7);
  EXPECT_TRUE(buffer->Set(1, &changed));
  LitVertex out{};
  ASSERT_TRUE(buffer->CopyOut(1, &out));
  EXPECT_EQ(out.diffuse, changed.diffuse);
  ASSERT_TRUE(buffer->CopyOut(0, &out));
  EXPECT_EQ(out.diffuse, Numbered(0).diffuse);
  for (int index : {-1, 2, 4}) EXPECT_FALSE(buffer->Set(index, &changed)) << index;
}

TEST_F(BufferTest, IndexBufferKeepsSixteenBitIndicesInOrder) {
  IndexBuffer* raw = nullptr;
  ASSERT_TRUE(renderer.CreateIndexBuffer(&raw));
  std::unique_ptr<IndexBuffer> buffer(raw);
  EXPECT_FALSE(buffer->Create(3, 4, 0)) << "32-bit indices";
  ASSERT_TRUE(buffer->Create(3, 2, 0));
  EXPECT_EQ(buffer->GetCount(), 3);
  const uint16_t values[] = {5, 65535, 0};
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(buffer->Add(&values[i]));
    EXPECT_EQ(buffer->addedCount, i + 1);
  }
  EXPECT_FALSE(buffer->Add(&values[0])) << "full";
  for (int i = 0; i < 3; ++i) EXPECT_EQ(buffer->Get(i), values[i]);
}

TEST_F(BufferTest, DrawPassesTheModulesArgumentsAndDataToTheDevice) {
  std::unique_ptr<VertexBuffer> vertices = NewVertices(4);
  for (int i = 0; i < 4; ++i) {
    LitVertex v = Numbered(i);
    vertices->Add(&v);
  }
  std::unique_ptr<IndexBuffer> strip = NewIndices({0, 2, 1, 3});
  strip->Select();
  ASSERT_TRUE(vertices->Draw(5, 4, 2));
  ASSERT_EQ(renderer.draws.size(), 1u);
  const DrawCall& call = renderer.draws[0];
  EXPECT_EQ(call.primitiveType, 5);
  EXPECT_EQ(call.primitiveCount, 2);
  EXPECT_EQ(call.vertexCount, 4);
  EXPECT_EQ(call.indexCount, 4);
  EXPECT_EQ(call.stride, 36);
  EXPECT_EQ(call.formatFlags, 0x152u);
  EXPECT_EQ(call.layout.diffuseOffset, 24);
  EXPECT_EQ(call.layout.texCoordOffset, 28);
  EXPECT_EQ(call.vertices, vertices->Get(0)) << "drawn from the data the module reads and writes";
  EXPECT_EQ(std::vector<uint16_t>(call.indices, call.indices + 4),
            (std::vector<uint16_t>{0, 2, 1, 3}));
}

TEST_F(BufferTest, DrawThroughTheIndexBufferSelectedLast) {
  std::unique_ptr<VertexBuffer> vertices = NewVertices(4);
  for (int i = 0; i < 4; ++i) {
    LitVertex v = Numbered(i);
    vertices->Add(&v);
  }
  std::unique_ptr<IndexBuffer> first = NewIndices({0, 1, 2});
  std::unique_ptr<IndexBuffer> second = NewIndices({3, 2, 1});
  first->Select();
  second->Select();
  ASSERT_TRUE(vertices->Draw(4, 4, 1));
  ASSERT_EQ(renderer.draws.size(), 1u);
  EXPECT_EQ(renderer.draws[0].indices[0], 3);
}

// A draw that would read past what the buffers hold reaches no device.
TEST_F(BufferTest, DrawRefusesWhatTheBuffersDoNotHold) {
  struct Case {
    const char* name;
    int heldVertices;
    std::vector<uint16_t> indices;
    bool select;
    int type, vertexCount, primitiveCount;
  } cases[] = {
      {"nothing selected", 4, {0, 1, 2}, false, 4, 4, 1},
      {"more vertices than held", 3, {0, 1, 2}, true, 4, 4, 1},
      {"an index past the vertex count", 4, {0, 1, 3}, true, 4, 3, 1},
      {"more triangles than indices", 4, {0, 1, 2, 3}, true, 4, 4, 2},
      {"a strip longer than its indices", 4, {0, 1, 2, 3}, true, 5, 4, 3},
      {"no primitive", 4, {0, 1, 2}, true, 4, 4, 0},
      {"a primitive type the host does not draw", 4, {0, 1, 2}, true, 6, 4, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingRenderer device;
    VertexBuffer* vertices = nullptr;
    IndexBuffer* indices = nullptr;
    device.CreateVertexBuffer(&vertices);
    device.CreateIndexBuffer(&indices);
    vertices->Create(4, sizeof(LitVertex), 0, 0x152);
    for (int i = 0; i < c.heldVertices; ++i) {
      LitVertex v = Numbered(i);
      vertices->Add(&v);
    }
    indices->Create(static_cast<int>(c.indices.size()), 2, 0);
    for (uint16_t index : c.indices) indices->Add(&index);
    if (c.select) indices->Select();
    EXPECT_FALSE(vertices->Draw(c.type, c.vertexCount, c.primitiveCount));
    EXPECT_TRUE(device.draws.empty());
    delete indices;
    delete vertices;
  }
}

TEST_F(BufferTest, DeletedIndexBufferIsNoLongerSelected) {
  std::unique_ptr<VertexBuffer> vertices = NewVertices(3);
  for (int i = 0; i < 3; ++i) {
    LitVertex v = Numbered(i);
    vertices->Add(&v);
  }
  std::unique_ptr<IndexBuffer> indices = NewIndices({0, 1, 2});
  indices->Select();
  indices->Release();
  indices.reset();
  EXPECT_FALSE(vertices->Draw(4, 3, 1));
  EXPECT_TRUE(renderer.draws.empty());
}

}  // namespace
