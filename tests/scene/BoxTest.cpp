/*
 * Checks the box model down to the single renderer call: building fills a vertex and an index
 * buffer, Render sets the texture and draws, and deletion releases both buffers. A recording
 * renderer numbers the buffers and writes each call as text, so a test compares whole call lists.
 * Most Render and delete tests clear the log after building to see only the later calls. The last
 * tests make the mesh or one of its buffers fail and check what still works.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "SceneTesting.h"
#include "scene/Box.h"
#include "scene/Meshes.h"
#include "scene/Model.h"
#include "tests/support/RecordingRenderer.h"

using support::RecordingRenderer;
using Calls = std::vector<std::string>;

namespace {

// The test's own vertex layout, kept apart from BoxVertex so that the expected table does not lean
// on the code under test.
struct Corner {
  float x, y, z, u, v;
};

// The first four corners are the top at y = 1, the last four the bottom at y = -1, and corner i +
// 4 lies below corner i. x and z run from 0 to 1, so the box is not centred on them.
const Corner kCorners[8] = {
    {0, 1, 0, 0, 0},  {1, 1, 0, 0, 1},  {1, 1, 1, 1, 0},  {0, 1, 1, 1, 1},
    {0, -1, 0, 0, 0}, {1, -1, 0, 0, 1}, {1, -1, 1, 1, 0}, {0, -1, 1, 1, 1},
};

// Three indices a triangle and two triangles a side: 0, 1, 2 and 0, 2, 3 make the top, and the
// last six the side at x = 0.
const std::vector<uint16_t> kIndices = {0, 1, 2, 0, 2, 3, 0, 1, 5, 0, 5, 4, 1, 2, 6, 1, 6, 5,
                                        4, 5, 6, 4, 6, 7, 2, 6, 7, 2, 7, 3, 3, 7, 4, 3, 4, 0};

// Flattens the vertices into plain floats, which vectors can compare and gtest can print.
std::vector<float> Floats(const std::vector<BoxVertex>& vertices) {
  std::vector<float> out;
  for (const BoxVertex& v : vertices) {
    out.insert(out.end(), {v.x, v.y, v.z, v.u, v.v});
  }
  return out;
}

std::vector<float> ExpectedFloats() {
  std::vector<float> out;
  for (const Corner& c : kCorners) out.insert(out.end(), {c.x, c.y, c.z, c.u, c.v});
  return out;
}

}  // namespace

TEST(Material, Defaults) {
  const Material m;
  EXPECT_EQ(0, m.texture);
  EXPECT_EQ(1.0f, m.param1);
  EXPECT_EQ(1.0f, m.param2);
  EXPECT_EQ(1.0f, m.param3);
  EXPECT_FALSE(m.flag);
  EXPECT_EQ(1.0f, m.param4);
}

TEST(Model, FreshModelHasDefaultMaterialAndNoMesh) {
  RecordingRenderer renderer;
  Model model(&renderer);
  EXPECT_EQ(nullptr, model.mesh);
  EXPECT_EQ(&renderer, model.renderer);
  EXPECT_EQ(0, model.material.texture);
  EXPECT_EQ(1.0f, model.material.param1);
  EXPECT_EQ(1.0f, model.material.param4);
  EXPECT_FALSE(model.material.flag);
}

// The texture is set to show that without a mesh not even SetTexture is called.
TEST(Model, RenderWithoutMeshReturnsFalseAndCallsNothing) {
  RecordingRenderer renderer;
  Model model(&renderer);
  model.material.texture = 5;
  EXPECT_FALSE(model.Render());
  EXPECT_EQ(Calls{}, renderer.Calls());
}

// Both overloads must hand out the address of the member itself; a change through one is then seen
// through the other.
TEST(Model, GetMaterialOverloadsReturnTheModelsOwnMaterial) {
  RecordingRenderer renderer;
  Box box(&renderer, 1, 0, 0, 0);
  Model& model = box;
  const Model& readOnly = box;
  EXPECT_EQ(&box.material, model.GetMaterial());
  EXPECT_EQ(&box.material, readOnly.GetMaterial());
  EXPECT_EQ(model.GetMaterial(), model.GetMaterial());
  model.GetMaterial()->texture = 12;
  EXPECT_EQ(12, readOnly.GetMaterial()->texture);
}

// Both buffers are created before any data goes in, then come 8 vertices and 36 indices, 48 calls
// in all. The order of the calls is part of the check.
TEST(Box, BuildsEightVerticesAndThirtySixIndicesInTableOrder) {
  RecordingRenderer renderer;
  Box box(&renderer, 1.0f, 0.0f, 0.0f, 0.0f);
  ASSERT_NE(nullptr, box.mesh);
  Calls expected = {
      "Renderer::CreateVertexBuffer -> VertexBuffer#1", "VertexBuffer#1::Create(8, 20, 0, 0x102)",
      "Renderer::CreateIndexBuffer -> IndexBuffer#2", "IndexBuffer#2::Create(36, 2, 0)"};
  for (int i = 0; i < 8; ++i) expected.push_back("VertexBuffer#1::Add(" + std::to_string(i) + ")");
  for (uint16_t index : kIndices) {
    expected.push_back("IndexBuffer#2::Add(" + std::to_string(index) + ")");
  }
  EXPECT_EQ(expected, renderer.Calls());
  EXPECT_EQ(ExpectedFloats(), Floats(renderer.VertexBufferNumber(1)->Records<BoxVertex>()));
  EXPECT_EQ(kIndices, renderer.IndexBufferNumber(2)->indices);
}

// The four numbers are stored but do not shape the box. Each renderer counts its buffers from 1,
// so the two call lists can be compared as text.
TEST(Box, KeepsItsFourFloatsAndTheyChangeNothing) {
  RecordingRenderer first, second;
  Box a(&first, 1.0f, 0.0f, 0.0f, 0.0f);
  Box b(&second, -3.5f, 2.0f, 1e6f, 0.125f);
  EXPECT_EQ(1.0f, a.param1);
  EXPECT_EQ(0.0f, a.param2);
  EXPECT_EQ(-3.5f, b.param1);
  EXPECT_EQ(2.0f, b.param2);
  EXPECT_EQ(1e6f, b.param3);
  EXPECT_EQ(0.125f, b.param4);
  EXPECT_EQ(first.Calls(), second.Calls());
  EXPECT_EQ(Floats(first.LastVertexBuffer()->Records<BoxVertex>()),
            Floats(second.LastVertexBuffer()->Records<BoxVertex>()));
  EXPECT_EQ(first.LastIndexBuffer()->indices, second.LastIndexBuffer()->indices);
  EXPECT_EQ(1.0f, b.material.param1);  // the material keeps its defaults
  EXPECT_EQ(&second, b.renderer);
}

TEST(Box, RenderSetsTheTextureThenDrawsTheList) {
  RecordingRenderer renderer;
  Box box(&renderer, 1, 0, 0, 0);
  box.GetMaterial()->texture = 9;
  // Drops the calls made while building, leaving those of Render.
  renderer.Log().Clear();
  EXPECT_TRUE(box.Render());
  // The 36 indices make 36 / 3 = 12 triangles over 8 vertices.
  EXPECT_EQ((Calls{"Renderer::SetTexture(9, 0)", "IndexBuffer#2::Select()",
                   "VertexBuffer#1::Draw(4, 8, 12)"}),
            renderer.Calls());
}

// Texture 0 is not treated as none: skipping the call would leave the texture of the previous
// model in use.
TEST(Box, RenderWithTextureZeroStillSetsIt) {
  RecordingRenderer renderer;
  Box box(&renderer, 1, 0, 0, 0);
  renderer.Log().Clear();
  EXPECT_TRUE(box.Render());
  EXPECT_EQ((Calls{"Renderer::SetTexture(0, 0)", "IndexBuffer#2::Select()",
                   "VertexBuffer#1::Draw(4, 8, 12)"}),
            renderer.Calls());
}

// The renderer is needed only for the texture. The mesh draws through the buffers it already
// holds.
TEST(Box, RenderWithNullRendererDrawsWithoutATexture) {
  RecordingRenderer renderer;
  Box box(&renderer, 1, 0, 0, 0);
  box.renderer = nullptr;
  box.GetMaterial()->texture = 3;
  renderer.Log().Clear();
  EXPECT_TRUE(box.Render());
  EXPECT_EQ((Calls{"IndexBuffer#2::Select()", "VertexBuffer#1::Draw(4, 8, 12)"}), renderer.Calls());
}

// Needs a virtual destructor in Model, or the mesh would not be freed properly. The index buffer
// goes first, and each buffer is released before it is deleted.
TEST(Box, DeletingThroughAModelPointerDeletesTheMeshOnce) {
  RecordingRenderer renderer;
  Model* model = new Box(&renderer, 1, 0, 0, 0);
  renderer.Log().Clear();
  delete model;
  EXPECT_EQ((Calls{"IndexBuffer#2::Release()", "IndexBuffer#2::~IndexBuffer()",
                   "VertexBuffer#1::Release()", "VertexBuffer#1::~VertexBuffer()"}),
            renderer.Calls());
  EXPECT_EQ("", renderer.BufferProblems());
  EXPECT_EQ(0, renderer.LiveBuffers());
}

TEST(Box, DestructorsRunMostDerivedFirst) {
  // A shape below Box observes that the Box and Model parts are torn down after it.
  struct Probe : Box {
    Probe(Renderer* r, std::vector<std::string>* log) : Box(r, 1, 0, 0, 0), log(log) {}
    // The mesh must still be there at this point, because the base destructors that delete it run
    // after this body.
    ~Probe() override { log->push_back("Probe, mesh " + std::string(mesh ? "kept" : "gone")); }
    std::vector<std::string>* log;
  };
  RecordingRenderer renderer;
  std::vector<std::string> log;
  Model* model = new Probe(&renderer, &log);
  delete model;
  EXPECT_EQ(Calls{"Probe, mesh kept"}, log);
  EXPECT_EQ("", renderer.BufferProblems());
}

// Without a mesh object the box asks the renderer for nothing, neither on building, drawing nor
// deletion.
TEST(Box, WithoutAListMeshStillConstructsAndDrawsNothing) {
  RecordingRenderer renderer;
  // Turned on just for the constructor, so that nothing else in the test meets the failure.
  scene_testing::failObjectAllocations = true;
  Box* box = new Box(&renderer, 1, 0, 0, 0);  // plain new: only the mesh's nothrow new fails
  scene_testing::failObjectAllocations = false;
  EXPECT_EQ(nullptr, box->mesh);
  EXPECT_FALSE(box->Render());
  delete box;
  EXPECT_EQ(Calls{}, renderer.Calls());
}

TEST(Box, RefusedBuffersStillGiveAMeshThatDrawsNothing) {
  RecordingRenderer renderer;
  renderer.refuseVertexBuffer = true;
  Box box(&renderer, 1, 0, 0, 0);
  ASSERT_NE(nullptr, box.mesh);
  // The build stops at the first refusal, so no index buffer is asked for.
  EXPECT_EQ(Calls{"Renderer::CreateVertexBuffer -> null"}, renderer.Calls());
  renderer.Log().Clear();
  EXPECT_TRUE(box.Render());  // it has a mesh; the mesh draws nothing
  EXPECT_EQ(Calls{"Renderer::SetTexture(0, 0)"}, renderer.Calls());
}

// The vertices are written even though no index buffer could be had. Deletion must then release
// the one buffer that exists and not touch the missing one.
TEST(Box, RefusedIndexBufferKeepsTheVerticesAndReleasesThem) {
  RecordingRenderer renderer;
  renderer.refuseIndexBuffer = true;
  Box* box = new Box(&renderer, 1, 0, 0, 0);
  EXPECT_EQ(ExpectedFloats(), Floats(renderer.LastVertexBuffer()->Records<BoxVertex>()));
  renderer.Log().Clear();
  delete box;
  EXPECT_EQ((Calls{"VertexBuffer#1::Release()", "VertexBuffer#1::~VertexBuffer()"}),
            renderer.Calls());
  EXPECT_EQ("", renderer.BufferProblems());
}
