/*
 * Drives the vertex stores and meshes against a renderer that logs each host call as text, then
 * compares the log with the exact calls expected. The stores build on one another: a plain store
 * owns a vertex buffer, an indexed store adds an index buffer, and the list and strip meshes turn
 * both into a draw call. Tests often clear the log after set-up, so that it holds just the step in
 * question. Buffers are numbered in one sequence across both kinds, so a first mesh gets vertex
 * buffer 1 and index buffer 2. The renderer is declared before the stores that use it and so
 * outlives them.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "scene/Meshes.h"
#include "scene/VertexStores.h"
#include "scene/Vertices.h"
#include "tests/support/RecordingRenderer.h"

using support::RecordingRenderer;
using Calls = std::vector<std::string>;

namespace {

// The first level alone, made concrete for the test.
class PlainStore : public VertexStore<BoxVertex> {
 public:
  bool Draw() override { return false; }
};

// The second level alone, made concrete for the test.
class PlainIndexedStore : public IndexedVertexStore<TerrainVertex> {
 public:
  bool Draw() override { return false; }
};

// Compares all 36 bytes, normals and colour included. The nine four-byte fields leave no padding
// whose stray values could make equal vertices differ.
bool SameBytes(const TerrainVertex& a, const TerrainVertex& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

}  // namespace

// The five arguments cover position and texture coordinates. The normal starts at zero and the
// colour at white with full alpha, until someone sets them.
TEST(Vertices, TerrainVertexFromFiveArguments) {
  const TerrainVertex v(1.0f, 2.0f, 3.0f, 0.5f, 0.25f);
  EXPECT_EQ(1.0f, v.x);
  EXPECT_EQ(2.0f, v.y);
  EXPECT_EQ(3.0f, v.z);
  EXPECT_EQ(0.0f, v.nx);
  EXPECT_EQ(0.0f, v.ny);
  EXPECT_EQ(0.0f, v.nz);
  EXPECT_EQ(0xFFFFFFFFu, v.diffuse);
  EXPECT_EQ(0.5f, v.u);
  EXPECT_EQ(0.25f, v.v);
}

TEST(Vertices, BoxVertexStoresItsArgumentsInOrder) {
  const BoxVertex v(1.0f, 2.0f, 3.0f, 4.0f, 5.0f);
  const float expected[5] = {1.0f, 2.0f, 3.0f, 4.0f, 5.0f};
  // Comparing sizeof v bytes also pins the size: a field added to the vertex would read past the
  // five floats expected here.
  EXPECT_EQ(0, std::memcmp(expected, &v, sizeof v));
}

TEST(Vertices, TerrainVertexBytesFollowTheFlexibleFormat) {
  const TerrainVertex v(1.0f, 2.0f, 3.0f, 0.5f, 0.25f);
  unsigned char bytes[36];
  std::memcpy(bytes, &v, sizeof bytes);
  uint32_t diffuse;
  // Three position floats and three normal floats take 6 * 4 = 24 bytes, so the colour sits at 24,
  // u at 28 and v at 32, which ends the record at 36.
  std::memcpy(&diffuse, bytes + 24, 4);
  EXPECT_EQ(0xFFFFFFFFu, diffuse);
  float u;
  std::memcpy(&u, bytes + 28, 4);
  EXPECT_EQ(0.5f, u);
}

TEST(Stores, TraitsGiveStrideAndFlags) {
  EXPECT_EQ(0x102u, VertexTraits<BoxVertex>::kFormatFlags);
  EXPECT_EQ(0x152u, VertexTraits<TerrainVertex>::kFormatFlags);
  // These are the values that the meshes hand to the host as the first argument of Draw: 4 for
  // separate triangles, 5 for a strip.
  EXPECT_EQ(4, ListMesh::kPrimitiveType);
  EXPECT_EQ(5, StripMesh::kPrimitiveType);
}

TEST(Stores, FreshMeshDoesNothingAndDeletesWithoutHostCalls) {
  // No renderer exists in this test, so each method must notice the null buffer itself and answer
  // false without reaching for a host.
  StripMesh* mesh = new StripMesh;
  EXPECT_EQ(nullptr, mesh->vertexBuffer);
  EXPECT_EQ(nullptr, mesh->indexBuffer);
  EXPECT_FALSE(mesh->Draw());
  TerrainVertex out(9.0f, 9.0f, 9.0f, 9.0f, 9.0f);
  const TerrainVertex before = out;
  EXPECT_FALSE(mesh->GetVertex(0, &out));
  // A failed read must leave the caller's record as it was, not cleared or half written.
  EXPECT_TRUE(SameBytes(before, out));
  EXPECT_FALSE(mesh->AddVertex(&out));
  EXPECT_FALSE(mesh->SetVertex(0, &out));
  EXPECT_FALSE(mesh->AddIndex(3));
  EXPECT_FALSE(mesh->AddStripJoin(1, 2));
  mesh->ReleaseBuffer();
  delete mesh;  // and nothing to see: there is no host at all
}

TEST(Stores, CreateVertexBufferIsRefusedAtEveryIndexedLevel) {
  RecordingRenderer renderer;
  PlainIndexedStore indexed;
  Mesh<BoxVertex> mesh;
  ListMesh list;
  StripMesh strip;
  // The calls go through first-level pointers, so the virtual override has to do the refusing. A
  // caller that knows just the base class thus cannot give an indexed store a vertex buffer
  // without its index buffer; Create makes the two together.
  VertexStore<TerrainVertex>* a = &indexed;
  VertexStore<BoxVertex>* b = &mesh;
  VertexStore<BoxVertex>* c = &list;
  VertexStore<TerrainVertex>* d = &strip;
  EXPECT_FALSE(a->CreateVertexBuffer(&renderer, 8));
  EXPECT_FALSE(b->CreateVertexBuffer(&renderer, 8));
  EXPECT_FALSE(c->CreateVertexBuffer(&renderer, 8));
  EXPECT_FALSE(d->CreateVertexBuffer(&renderer, 8));
  EXPECT_EQ(Calls{}, renderer.Calls());
  EXPECT_EQ(nullptr, indexed.vertexBuffer);
  EXPECT_EQ(nullptr, indexed.indexBuffer);
  EXPECT_EQ(nullptr, list.vertexBuffer);
  EXPECT_EQ(nullptr, list.indexBuffer);
}

TEST(Stores, PlainVertexStoreCreatesItsVertexBuffer) {
  RecordingRenderer renderer;
  {
    PlainStore store;
    EXPECT_TRUE(store.CreateVertexBuffer(&renderer, 8));
    const BoxVertex v(1, 2, 3, 4, 5);
    EXPECT_TRUE(store.AddVertex(&v));
  }
  EXPECT_EQ((Calls{"Renderer::CreateVertexBuffer -> VertexBuffer#1",
                   "VertexBuffer#1::Create(8, 20, 0, 0x102)", "VertexBuffer#1::Add(0)",
                   "VertexBuffer#1::Release()", "VertexBuffer#1::~VertexBuffer()"}),
            renderer.Calls());
  EXPECT_EQ("", renderer.BufferProblems());
}

TEST(Stores, PlainVertexStoreRefusedOrWithoutRenderer) {
  RecordingRenderer renderer;
  // Two different failures follow: a host that answers null, and no host at all. Neither may leave
  // a pointer behind for the destructor to release.
  renderer.refuseVertexBuffer = true;
  PlainStore store;
  EXPECT_FALSE(store.CreateVertexBuffer(&renderer, 8));
  EXPECT_EQ(Calls{"Renderer::CreateVertexBuffer -> null"}, renderer.Calls());
  EXPECT_FALSE(store.CreateVertexBuffer(nullptr, 8));
  EXPECT_EQ(nullptr, store.vertexBuffer);
}

TEST(Stores, CreateMakesBothBuffersForTheBox) {
  RecordingRenderer renderer;
  ListMesh* mesh = new ListMesh;
  EXPECT_TRUE(mesh->Create(&renderer, 8, 36));
  EXPECT_EQ(
      (Calls{"Renderer::CreateVertexBuffer -> VertexBuffer#1",
             "VertexBuffer#1::Create(8, 20, 0, 0x102)",
             "Renderer::CreateIndexBuffer -> IndexBuffer#2", "IndexBuffer#2::Create(36, 2, 0)"}),
      renderer.Calls());
  // The log proves the calls; these checks prove that the mesh kept the very buffers the host
  // returned, each in its own field.
  EXPECT_EQ(renderer.VertexBufferNumber(1), mesh->vertexBuffer);
  EXPECT_EQ(renderer.IndexBufferNumber(2), mesh->indexBuffer);
  delete mesh;
}

TEST(Stores, CreateMakesBothBuffersForTheTerrain) {
  RecordingRenderer renderer;
  StripMesh mesh;
  // 2500 is the 50 by 50 grid. 5092 agrees with 49 rows of 2 * 50 indices and 48 joins of 4: 4900
  // + 192.
  EXPECT_TRUE(mesh.Create(&renderer, 2500, 5092));
  EXPECT_EQ(
      (Calls{"Renderer::CreateVertexBuffer -> VertexBuffer#1",
             "VertexBuffer#1::Create(2500, 36, 0, 0x152)",
             "Renderer::CreateIndexBuffer -> IndexBuffer#2", "IndexBuffer#2::Create(5092, 2, 0)"}),
      renderer.Calls());
}

TEST(Stores, RefusedVertexBufferAsksForNoIndexBuffer) {
  RecordingRenderer renderer;
  renderer.refuseVertexBuffer = true;
  StripMesh* mesh = new StripMesh;
  EXPECT_FALSE(mesh->Create(&renderer, 4, 4));
  EXPECT_EQ(Calls{"Renderer::CreateVertexBuffer -> null"}, renderer.Calls());
  EXPECT_EQ(nullptr, mesh->vertexBuffer);
  EXPECT_EQ(nullptr, mesh->indexBuffer);
  renderer.Log().Clear();
  // With no buffers held, neither drawing nor deleting may reach the host, which the empty log
  // below confirms.
  EXPECT_FALSE(mesh->Draw());
  delete mesh;
  EXPECT_EQ(Calls{}, renderer.Calls());
}

TEST(Stores, RefusedIndexBufferKeepsTheVertexBuffer) {
  RecordingRenderer renderer;
  renderer.refuseIndexBuffer = true;
  StripMesh* mesh = new StripMesh;
  EXPECT_FALSE(mesh->Create(&renderer, 4, 4));
  EXPECT_EQ(
      (Calls{"Renderer::CreateVertexBuffer -> VertexBuffer#1",
             "VertexBuffer#1::Create(4, 36, 0, 0x152)", "Renderer::CreateIndexBuffer -> null"}),
      renderer.Calls());
  // Create reports failure but does not undo its first half. The vertex methods go on working,
  // while whatever needs indices answers false, so the return value of Create has to be checked
  // before drawing.
  ASSERT_NE(nullptr, mesh->vertexBuffer);
  EXPECT_EQ(nullptr, mesh->indexBuffer);
  renderer.Log().Clear();

  const TerrainVertex a(1, 2, 3, 0, 0);
  const TerrainVertex b(4, 5, 6, 1, 1);
  EXPECT_TRUE(mesh->AddVertex(&a));
  EXPECT_TRUE(mesh->SetVertex(0, &b));
  TerrainVertex out(0, 0, 0, 0, 0);
  EXPECT_TRUE(mesh->GetVertex(0, &out));
  EXPECT_TRUE(SameBytes(b, out));
  EXPECT_FALSE(mesh->AddIndex(0));
  EXPECT_FALSE(mesh->AddStripJoin(0, 1));
  EXPECT_FALSE(mesh->Draw());
  // Three calls for six attempts: AddIndex, AddStripJoin and Draw stop at the null index buffer
  // before reaching the host.
  EXPECT_EQ((Calls{"VertexBuffer#1::Add(0)", "VertexBuffer#1::Set(0)", "VertexBuffer#1::Get(0)"}),
            renderer.Calls());
  renderer.Log().Clear();
  delete mesh;
  EXPECT_EQ((Calls{"VertexBuffer#1::Release()", "VertexBuffer#1::~VertexBuffer()"}),
            renderer.Calls());
  EXPECT_EQ("", renderer.BufferProblems());
}

TEST(Stores, DeletingACreatedMeshReleasesIndexBufferFirst) {
  RecordingRenderer renderer;
  VertexStore<TerrainVertex>* store = nullptr;
  {
    StripMesh* mesh = new StripMesh;
    mesh->Create(&renderer, 3, 3);
    store = mesh;
  }
  renderer.Log().Clear();
  // The virtual destructor starts at the most derived class and works down to the base, so the
  // index buffer goes before the vertex buffer.
  delete store;  // through the first level's pointer
  EXPECT_EQ((Calls{"IndexBuffer#2::Release()", "IndexBuffer#2::~IndexBuffer()",
                   "VertexBuffer#1::Release()", "VertexBuffer#1::~VertexBuffer()"}),
            renderer.Calls());
  EXPECT_EQ("", renderer.BufferProblems());
  EXPECT_EQ(0, renderer.LiveBuffers());
}

TEST(Stores, ReleaseBufferOfAnIndexedStoreReleasesTheIndexBufferOnly) {
  RecordingRenderer renderer;
  ListMesh mesh;
  mesh.Create(&renderer, 8, 36);
  renderer.Log().Clear();
  VertexStore<BoxVertex>* store = &mesh;
  // Although called through the first level, this runs the override of the indexed level, which
  // drops its own buffer and sets the pointer to null. That null makes the second call harmless.
  // The vertex buffer stays until the mesh is destroyed.
  store->ReleaseBuffer();
  EXPECT_EQ(nullptr, mesh.indexBuffer);
  EXPECT_NE(nullptr, mesh.vertexBuffer);
  store->ReleaseBuffer();  // nothing left at this level
  EXPECT_EQ((Calls{"IndexBuffer#2::Release()", "IndexBuffer#2::~IndexBuffer()"}), renderer.Calls());
}

TEST(Stores, ListDrawSelectsAndDrawsTriangles) {
  RecordingRenderer renderer;
  ListMesh mesh;
  mesh.Create(&renderer, 8, 36);
  renderer.Log().Clear();
  EXPECT_TRUE(mesh.Draw());
  // The index buffer must be selected before the draw, which names no index buffer itself. The
  // arguments are primitive type, 8 vertices and 36 / 3 = 12 triangles.
  EXPECT_EQ((Calls{"IndexBuffer#2::Select()", "VertexBuffer#1::Draw(4, 8, 12)"}), renderer.Calls());
}

TEST(Stores, ListDrawOf37IndicesIsStill12Triangles) {
  RecordingRenderer renderer;
  ListMesh mesh;
  // 37 / 3 is 12 in integer division; the index left over cannot form a triangle and is not
  // counted.
  mesh.Create(&renderer, 8, 37);
  renderer.Log().Clear();
  EXPECT_TRUE(mesh.Draw());
  EXPECT_EQ((Calls{"IndexBuffer#2::Select()", "VertexBuffer#1::Draw(4, 8, 12)"}), renderer.Calls());
}

TEST(Stores, StripDrawOfTheTerrainCounts) {
  RecordingRenderer renderer;
  StripMesh mesh;
  mesh.Create(&renderer, 2500, 5092);
  renderer.Log().Clear();
  EXPECT_TRUE(mesh.Draw());
  // In a strip each index after the first two completes a triangle, so 5092 indices give 5092 - 2
  // = 5090. Dividing by three, as the list does, would leave most of the terrain undrawn.
  EXPECT_EQ((Calls{"IndexBuffer#2::Select()", "VertexBuffer#1::Draw(5, 2500, 5090)"}),
            renderer.Calls());
}

TEST(Stores, MeshDrawOnlyTellsWhetherBothBuffersExist) {
  RecordingRenderer renderer;
  Mesh<BoxVertex> mesh;
  EXPECT_FALSE(mesh.Draw());
  mesh.Create(&renderer, 8, 36);
  renderer.Log().Clear();
  // True here means that both buffers exist, not that anything was drawn: at this level no host
  // call is made.
  EXPECT_TRUE(mesh.Draw());
  EXPECT_EQ(Calls{}, renderer.Calls());
}

TEST(Stores, AddVertexAndAddIndexPassBackTheHostsAnswer) {
  RecordingRenderer renderer;
  ListMesh mesh;
  // Room for one vertex and one index makes the second of each overflow, and the host's refusal
  // must come back to the caller.
  mesh.Create(&renderer, 1, 1);
  const BoxVertex v(1, 2, 3, 4, 5);
  EXPECT_TRUE(mesh.AddVertex(&v));
  EXPECT_FALSE(mesh.AddVertex(&v));  // the host's buffer is full
  EXPECT_TRUE(mesh.AddIndex(0));
  EXPECT_FALSE(mesh.AddIndex(0));
}

TEST(Stores, GetVertexOfAnIndexTheHostDoesNotHoldLeavesTheRecord) {
  RecordingRenderer renderer;
  StripMesh mesh;
  mesh.Create(&renderer, 4, 4);
  const TerrainVertex a(1, 2, 3, 0, 0);
  mesh.AddVertex(&a);
  mesh.AddVertex(&a);
  TerrainVertex out(7, 7, 7, 7, 7);
  const TerrainVertex before = out;
  EXPECT_FALSE(mesh.GetVertex(2, &out));  // room for it, but never added
  EXPECT_FALSE(mesh.GetVertex(-1, &out));
  EXPECT_FALSE(mesh.GetVertex(100, &out));
  // Vertex 1 was added, but the host is now told to withhold it. The answer must therefore follow
  // the host and not a count kept by the store.
  renderer.LastVertexBuffer()->hidden.insert(1);
  EXPECT_FALSE(mesh.GetVertex(1, &out));
  EXPECT_TRUE(SameBytes(before, out));
  EXPECT_TRUE(mesh.GetVertex(0, &out));
  EXPECT_TRUE(SameBytes(a, out));
}

TEST(Stores, SetVertexPassesItsValuesOnUnchecked) {
  RecordingRenderer renderer;
  StripMesh mesh;
  mesh.Create(&renderer, 2, 2);
  const TerrainVertex a(1, 2, 3, 0, 0);
  mesh.AddVertex(&a);
  renderer.Log().Clear();
  // Here true does not mean stored: index 5 lies outside the two vertices of the buffer, yet the
  // call is passed on and reported as done. Callers have to keep the index in range themselves.
  EXPECT_TRUE(mesh.SetVertex(5, &a));  // the host ignores it; the store does not check
  EXPECT_EQ(Calls{"VertexBuffer#1::Set(5)"}, renderer.Calls());
}

TEST(Stores, AddIndexIsSixteenBitsWide) {
  RecordingRenderer renderer;
  StripMesh mesh;
  mesh.Create(&renderer, 4, 4);
  // 65535 is the largest index that fits, so a mesh can address at most 65536 vertices; the 2 in
  // the host's Create call is the same width in bytes.
  EXPECT_TRUE(mesh.AddIndex(65535));
  EXPECT_TRUE(mesh.AddIndex(0));
  EXPECT_EQ((std::vector<uint16_t>{65535, 0}), renderer.LastIndexBuffer()->indices);
}

TEST(Stores, AddStripJoinReadsTheLastIndexBackFromTheHost) {
  RecordingRenderer renderer;
  StripMesh mesh;
  mesh.Create(&renderer, 9, 16);
  mesh.AddIndex(0);
  mesh.AddIndex(3);
  mesh.AddIndex(5);
  renderer.Log().Clear();
  EXPECT_TRUE(mesh.AddStripJoin(3, 6));
  // The join repeats the last index, 5, then adds 3, 3, 6. The triangles it creates are 3 5 5, 5 5
  // 3, 5 3 3 and 3 3 6, each with a repeated corner and so without area: nothing shows between the
  // two pieces. Four is an even number, so the alternating winding of the strip carries on
  // unchanged.
  EXPECT_EQ((Calls{"IndexBuffer#2::Get(2)", "IndexBuffer#2::Add(5)", "IndexBuffer#2::Add(3)",
                   "IndexBuffer#2::Add(3)", "IndexBuffer#2::Add(6)"}),
            renderer.Calls());
  EXPECT_EQ((std::vector<uint16_t>{0, 3, 5, 5, 3, 3, 6}), renderer.LastIndexBuffer()->indices);
}

TEST(Stores, AddStripJoinWithoutAPreviousIndexAddsNothing) {
  RecordingRenderer renderer;
  StripMesh mesh;
  mesh.Create(&renderer, 9, 16);
  renderer.Log().Clear();
  // With no index to repeat, the join gives up before adding anything, so a strip has to be
  // started with AddIndex.
  EXPECT_FALSE(mesh.AddStripJoin(3, 6));
  EXPECT_EQ(Calls{}, renderer.Calls());
}

TEST(Stores, TwoMeshesReleaseTheirOwnBuffersOnceEach) {
  RecordingRenderer renderer;
  ListMesh* a = new ListMesh;
  a->Create(&renderer, 8, 36);
  StripMesh* b = new StripMesh;
  b->Create(&renderer, 4, 4);
  EXPECT_EQ(4, renderer.LiveBuffers());
  renderer.Log().Clear();
  delete b;
  // Deleting the second mesh touches buffers 3 and 4 alone; those of the first stay alive until it
  // is deleted in turn.
  EXPECT_EQ((Calls{"IndexBuffer#4::Release()", "IndexBuffer#4::~IndexBuffer()",
                   "VertexBuffer#3::Release()", "VertexBuffer#3::~VertexBuffer()"}),
            renderer.Calls());
  delete a;
  EXPECT_EQ(0, renderer.LiveBuffers());
  EXPECT_EQ("", renderer.BufferProblems());
}
