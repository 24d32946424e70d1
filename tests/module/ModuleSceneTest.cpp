// The module with its scene, against a host that records every call.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "module/SceneState.h"
#include "scene/Box.h"
#include "scene/HeightmapGenerator.h"
#include "scene/Terrain.h"
#include "tests/support/FixedTimer.h"
#include "tests/support/LoadedModule.h"
#include "tests/support/RecordingRenderer.h"
#include "tests/support/ReferenceLighting.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Keeps the camera position of every frame and a copy of the terrain vertices as they stood at
// BeginFrame, then passes both calls on so that they are still logged.
struct CameraRecorder : support::RecordingRenderer {
  bool SetCamera(float x, float y, float z, float heading, uint32_t a, uint32_t b) override {
    cameras.push_back({x, y, z, heading});
    EXPECT_EQ(a, 0u);
    EXPECT_EQ(b, 0u);
    return RecordingRenderer::SetCamera(x, y, z, heading, a, b);
  }
  bool BeginFrame(uint32_t flag) override {
    // The copy is taken before the frame starts, so it shows whether relighting was done ahead of
    // the draw. Without a buffer number 1 the previous copy stays.
    if (auto* terrain = VertexBufferNumber(1)) drawn = terrain->Records<TerrainVertex>();
    return RecordingRenderer::BeginFrame(flag);
  }
  std::vector<TerrainVertex> drawn;  // the terrain as the last frame began
  std::vector<std::array<float, 4>> cameras;
};

std::vector<uint32_t> Diffuse(const std::vector<TerrainVertex>& vertices) {
  std::vector<uint32_t> colours;
  for (const TerrainVertex& v : vertices) colours.push_back(v.diffuse);
  return colours;
}

// Takes the vertices by value, so relighting them here leaves the caller's data as the module
// produced it. The grid has 50 vertices a side and is 1000 units wide.
std::vector<uint32_t> ReferenceColours(std::vector<TerrainVertex> vertices, float lx, float ly,
                                       float lz) {
  support::ReferenceRelight(vertices.data(), 50, 1000.0f, lx, ly, lz);
  return Diffuse(vertices);
}

// Drops the per-element buffer calls, which would otherwise bury the few calls whose order
// matters; Init alone makes 2500 + 5092 + 8 + 36 = 7636 Add calls.
std::vector<std::string> WithoutBufferAccess(const std::vector<std::string>& calls) {
  std::vector<std::string> kept;
  for (const std::string& c : calls) {
    bool access = c.find("::Add(") != std::string::npos || c.find("::Get(") != std::string::npos ||
                  c.find("::Set(") != std::string::npos;
    if (!access) kept.push_back(c);
  }
  return kept;
}

// One long run, because each phase builds on the state the previous one left: key state, camera
// position and light time carry over from frame to frame.
TEST(SceneLifecycle, InitBuildsTheSceneFramesDrawItAndReleaseFreesIt) {
  CameraRecorder renderer;
  LoadedModule loaded;
  Module& module = loaded.module;

  ASSERT_TRUE(module.Init(&renderer));
  EXPECT_THAT(WithoutBufferAccess(renderer.Calls()),
              ElementsAre("Renderer::CreateVertexBuffer -> VertexBuffer#1",
                          "VertexBuffer#1::Create(2500, 36, 0, 0x152)",
                          "Renderer::CreateIndexBuffer -> IndexBuffer#2",
                          "IndexBuffer#2::Create(5092, 2, 0)",
                          "Renderer::CreateVertexBuffer -> VertexBuffer#3",
                          "VertexBuffer#3::Create(8, 20, 0, 0x102)",
                          "Renderer::CreateIndexBuffer -> IndexBuffer#4",
                          "IndexBuffer#4::Create(36, 2, 0)", "Renderer::LoadTexture(grid.bmp)"));
  const support::CallLog& calls = renderer.Log();
  EXPECT_EQ(calls.Count("VertexBuffer#1::Add("), 2500);
  EXPECT_EQ(calls.Count("IndexBuffer#2::Add("), 5092);
  EXPECT_EQ(calls.Count("VertexBuffer#3::Add("), 8);
  EXPECT_EQ(calls.Count("IndexBuffer#4::Add("), 36);

  // The terrain is the one of the timer's seed, holds the texture and is lit already.
  ASSERT_NE(sceneHeightmap, nullptr);
  ASSERT_NE(sceneTerrain, nullptr);
  ASSERT_NE(sceneBox, nullptr);
  // Repeats the generation with the same seed. The steps must run in this order, since squaring
  // changes the range that Normalize then maps and Scale stretches.
  std::srand(kFixedTimer);
  const std::unique_ptr<Heightmap> expected(heightmapGenerator.Generate());
  expected->Square();
  expected->Normalize();
  expected->Scale(250.0f);
  EXPECT_EQ(gridTexture, 7);
  EXPECT_EQ(sceneTerrain->Texture(), 7);
  std::vector<TerrainVertex> lit = renderer.VertexBufferNumber(1)->Records<TerrainVertex>();
  ASSERT_EQ(lit.size(), 2500u);
  // Exact comparison is possible because both sides come from the same random sequence and the
  // same arithmetic.
  for (size_t i = 0; i < lit.size(); ++i) ASSERT_EQ(lit[i].y, expected->cells[i]) << i;
  EXPECT_EQ(Diffuse(lit), ReferenceColours(lit, 100.0f, -35.0f, 0.0f)) << "the first lighting";

  const std::vector<std::string> frame = {
      "Renderer::BeginFrame(1)", "Renderer::SetTexture(7, 0)", "IndexBuffer#2::Select()",
      "VertexBuffer#1::Draw(5, 2500, 5090)", "Renderer::EndFrame(1)"};
  // The camera call is matched by its prefix only, as its numbers differ from frame to frame; the
  // five calls after it must be the same each time. Wrong size leaves just the lambda, not the
  // test.
  auto expectFrame = [&] {
    std::vector<std::string> seen = WithoutBufferAccess(renderer.Calls());
    ASSERT_EQ(seen.size(), 6u);
    EXPECT_EQ(seen[0].rfind("Renderer::SetCamera(", 0), 0u);
    EXPECT_THAT(std::vector<std::string>(seen.begin() + 1, seen.end()), ElementsAreArray(frame));
    EXPECT_EQ(renderer.clearColor, 0xBBCCDDEEu);
  };

  // First frame: the camera stands on vertex (25, 25), 8 units up.
  const float centre = sceneHeightmap->cells[25 * 50 + 25];
  renderer.Log().Clear();
  // Zeroed so that the colour expectFrame finds must have been set by this Update.
  renderer.clearColor = 0;
  module.Update(0, &renderer);
  expectFrame();
  ASSERT_EQ(renderer.cameras.size(), 1u);
  // The camera takes the negated height: ground at 30 gives y = -30 - 8 = -38.
  EXPECT_THAT(renderer.cameras[0], ElementsAre(0.0f, -centre - 8.0f, 0.0f, 0.0f));
  EXPECT_EQ(lightTime, 0.015f);

  // Forward: z goes to -1.5 and the height is asked for at (1.5, 0).
  module.OnKeyDown(VK_UP);
  renderer.Log().Clear();
  module.Update(1, &renderer);
  expectFrame();
  const float ahead = sceneTerrain->HeightAt(1.5f, 0.0f);
  EXPECT_THAT(renderer.cameras[1], ElementsAre(0.0f, -ahead - 8.0f, -1.5f, 0.0f));

  // The light has circled on by two steps before the draw; only the colours change.
  const std::vector<TerrainVertex> relit = renderer.drawn;
  ASSERT_EQ(relit.size(), lit.size());
  // Added up in float just as two frames do it, because 0.03f need not give the same bits and the
  // colours are compared exactly.
  const float t = 0.015f + 0.015f;
  EXPECT_EQ(Diffuse(relit),
            ReferenceColours(relit, 45.0f * std::sin(t), -15.0f, 45.0f * std::cos(t)));
  EXPECT_NE(Diffuse(relit), Diffuse(lit));
  for (size_t i = 0; i < lit.size(); ++i) {
    // Compares every byte ahead of diffuse, so positions may not move by even a rounding error.
    EXPECT_EQ(std::memcmp(&relit[i], &lit[i], offsetof(TerrainVertex, diffuse)), 0) << i;
  }

  // Turned left, the camera leaves x = 0, and the height is asked for at (-z, -x).
  for (int press = 0; press < 4; ++press) module.OnKeyDown(VK_LEFT);
  module.Update(2, &renderer);
  const auto [x, y, z, heading] = renderer.cameras.back();
  EXPECT_FLOAT_EQ(heading, 0.6f);
  // The step is split by the heading: x gets 1.5 * sin(0.6), about 0.847, and z goes from -1.5 by
  // 1.5 * cos(0.6), about 1.238, to about -2.738.
  EXPECT_FLOAT_EQ(x, 1.5f * std::sin(0.6f));
  EXPECT_FLOAT_EQ(z, -1.5f - 1.5f * std::cos(0.6f));
  // The vertices from before the first frame still serve here, as frames change only colours.
  EXPECT_EQ(y, -support::ReferenceHeightAt(lit.data(), 50, 1000.0f, -z, -x) - 8.0f);

  module.Release();
  EXPECT_EQ(sceneHeightmap, nullptr);
  EXPECT_EQ(sceneTerrain, nullptr);
  EXPECT_EQ(sceneBox, nullptr);
  EXPECT_EQ(renderer.LiveBuffers(), 0);
  // An empty string means that the recorder saw no misuse of a buffer over the whole run.
  EXPECT_EQ(renderer.BufferProblems(), "");
  renderer.Log().Clear();
  module.Update(3, &renderer);  // after Release: no scene, no buffer call
  EXPECT_THAT(WithoutBufferAccess(renderer.Calls()),
              ElementsAre(::testing::StartsWith("Renderer::SetCamera("), "Renderer::BeginFrame(1)",
                          "Renderer::EndFrame(1)"));
}

}  // namespace
