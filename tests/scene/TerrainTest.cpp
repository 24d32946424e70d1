/*
 * Tests the mesh that Terrain builds from a heightmap: strip indices, positions, texture
 * coordinates, normals, drawing, rebuilding, release and refusal of unusable input. Most tests
 * build on a RecordingRenderer and compare its call log or buffer contents with values worked out
 * by hand. Buffers share one running number in the log, so a first build gives VertexBuffer#1 and
 * IndexBuffer#2 and a rebuild gives 3 and 4. Build must come before drawing or reading vertices,
 * and clearing the log after it separates setup from the calls under test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "SceneTesting.h"
#include "scene/Heightmap.h"
#include "scene/HeightmapGenerator.h"
#include "scene/Terrain.h"
#include "scene/Vec3.h"
#include "tests/support/MemoryRenderer.h"
#include "tests/support/RecordingRenderer.h"

using scene_testing::MakeHeightmap;
using support::RecordingRenderer;
using Calls = std::vector<std::string>;

namespace {

std::unique_ptr<Heightmap> Flat(int side, float height = 0.0f) {
  return std::unique_ptr<Heightmap>(
      MakeHeightmap(side, side, [height](int, int) { return height; }));
}

// The side has to match the map the terrain was built from, because it is the stride of the record
// number. The buffer is the renderer's latest one, so a reference taken before a rebuild must not
// be used after it.
const TerrainVertex& V(RecordingRenderer& renderer, int side, int i, int j) {
  return *renderer.LastVertexBuffer()->At<TerrainVertex>(i * side + j);
}

using Triangle = std::set<int>;

// Expands a strip into its triangles, one for every three consecutive indices, and drops those
// with a repeated corner, which cover no area. For 0, 3, 1, 4 it yields {0, 1, 3} and {1, 3, 4}.
// Sets ignore corner order, so winding is not compared, while the multiset keeps duplicates, so a
// triangle drawn twice shows up. Strips shorter than three indices give an empty result.
std::multiset<Triangle> RealTriangles(const std::vector<uint16_t>& strip) {
  std::multiset<Triangle> real;
  for (size_t k = 2; k < strip.size(); ++k) {
    const Triangle corners{strip[k - 2], strip[k - 1], strip[k]};
    if (corners.size() == 3) real.insert(corners);
  }
  return real;
}

}  // namespace

TEST(Vec3, CrossAndSumAndNormalized) {
  const Vec3 a(1, 2, 3), b(4, 5, 6);
  // The product is (-3, 6, -3), so adding (3, 6, 3) further down leaves (0, 12, 0).
  const Vec3 c = Cross(a, b);
  EXPECT_EQ(2.0f * 6 - 5.0f * 3, c.x);
  EXPECT_EQ(3.0f * 4 - 6.0f * 1, c.y);
  EXPECT_EQ(1.0f * 5 - 4.0f * 2, c.z);
  Vec3 n(0, 0, 0);
  // Binding the result shows that += returns its left operand itself and not a copy.
  Vec3& same = (n += c);
  EXPECT_EQ(&n, &same);
  n += Vec3(3, 6, 3);
  EXPECT_EQ(0.0f, n.x);
  EXPECT_EQ(12.0f, n.y);
  EXPECT_EQ(0.0f, n.z);
  const Vec3 u = Normalized(Vec3(3, 0, 4));
  EXPECT_EQ(0.6f, u.x);
  EXPECT_EQ(0.0f, u.y);
  EXPECT_EQ(0.8f, u.z);
}

TEST(Terrain, FreshTerrainIsEmpty) {
  Terrain terrain;
  EXPECT_EQ(nullptr, terrain.mesh);
  EXPECT_EQ(0, terrain.texture);
  EXPECT_EQ(0, terrain.gridWidth);
  EXPECT_EQ(0, terrain.gridHeight);
  EXPECT_EQ(1000.0f, terrain.sizeX);
  EXPECT_EQ(1000.0f, terrain.sizeZ);
}

TEST(Terrain, RenderBeforeBuildSetsANonZeroTextureOnly) {
  RecordingRenderer renderer;
  Terrain terrain;
  terrain.Render(&renderer);
  EXPECT_EQ(Calls{}, renderer.Calls());
  // Texture() hands out a reference to the texture field, so it can be assigned through. Zero
  // stands for no texture, which is why the first Render logged nothing, while a nonzero one is
  // set even without a mesh.
  terrain.Texture() = 5;
  EXPECT_EQ(5, terrain.texture);
  terrain.Render(&renderer);
  EXPECT_EQ(Calls{"Renderer::SetTexture(5, 0)"}, renderer.Calls());
}

TEST(Terrain, DeletingATerrainDeletesItsOwnMeshAndNoOther) {
  RecordingRenderer renderer;
  auto map = Flat(2);
  auto built = std::make_unique<Terrain>();
  built->Build(&renderer, map.get());
  auto neverBuilt = std::make_unique<Terrain>();
  neverBuilt->Texture() = 5;
  // Rendering on a renderer must not make this terrain an owner of anything there: deleting it
  // leaves the two live buffers, which belong to the other terrain.
  neverBuilt->Render(&renderer);
  renderer.Log().Clear();
  neverBuilt.reset();
  EXPECT_EQ(Calls{}, renderer.Calls());
  EXPECT_EQ(2, renderer.LiveBuffers());
  built.reset();
  EXPECT_EQ("", renderer.BufferProblems());
}

TEST(Terrain, ThreeByThreeStripAndItsJoin) {
  RecordingRenderer renderer;
  auto map = Flat(3);
  Terrain terrain;
  terrain.Build(&renderer, map.get());
  EXPECT_EQ(3, terrain.gridWidth);
  EXPECT_EQ(3, terrain.gridHeight);
  // Row 0 gives 0, 3, 1, 4, 2, 5, the join gives 5, 3, 3, 6, and row 1 gives 3, 6, 4, 7, 5, 8. The
  // six triangles touching the join repeat a corner and vanish. Its even length of four lets the
  // next row begin at an even position, here 10.
  EXPECT_EQ((std::vector<uint16_t>{0, 3, 1, 4, 2, 5, 5, 3, 3, 6, 3, 6, 4, 7, 5, 8}),
            renderer.LastIndexBuffer()->indices);
  EXPECT_EQ(16, renderer.LastIndexBuffer()->GetCount());  // as reserved
  // The join's first index is read back from the host: position 5 holds 5.
  const Calls ib = renderer.Log().Filtered("IndexBuffer#2::");
  const Calls expected = {
      "IndexBuffer#2::Create(16, 2, 0)", "IndexBuffer#2::Add(0)", "IndexBuffer#2::Add(3)",
      "IndexBuffer#2::Add(1)",           "IndexBuffer#2::Add(4)", "IndexBuffer#2::Add(2)",
      "IndexBuffer#2::Add(5)",           "IndexBuffer#2::Get(5)", "IndexBuffer#2::Add(5)",
      "IndexBuffer#2::Add(3)",           "IndexBuffer#2::Add(3)", "IndexBuffer#2::Add(6)",
      "IndexBuffer#2::Add(3)",           "IndexBuffer#2::Add(6)", "IndexBuffer#2::Add(4)",
      "IndexBuffer#2::Add(7)",           "IndexBuffer#2::Add(5)", "IndexBuffer#2::Add(8)"};
  EXPECT_EQ(expected, ib);
  // Only vertex 4 gets a normal: its read, its four neighbours, its write.
  EXPECT_EQ(
      (Calls{"VertexBuffer#1::Get(4)", "VertexBuffer#1::Get(3)", "VertexBuffer#1::Get(1)",
             "VertexBuffer#1::Get(5)", "VertexBuffer#1::Get(7)", "VertexBuffer#1::Set(4)"}),
      [&] {
        // Create and Add calls are filtered out so that the order of the normal pass stands alone:
        // centre, then the neighbours at j - 1, i - 1, j + 1 and i + 1, and the write last.
        Calls out;
        for (const std::string& c : renderer.Log().Filtered("VertexBuffer#1::")) {
          if (c.find("::Get(") != std::string::npos || c.find("::Set(") != std::string::npos) {
            out.push_back(c);
          }
        }
        return out;
      }());
  for (int k = 0; k < 9; ++k) {
    const TerrainVertex& v = *renderer.LastVertexBuffer()->At<TerrainVertex>(k);
    if (k == 4) {
      EXPECT_EQ(0.0f, v.nx);
      EXPECT_EQ(1.0f, v.ny);
      EXPECT_EQ(0.0f, v.nz);
    } else {
      EXPECT_EQ(0.0f, v.nx) << k;
      EXPECT_EQ(0.0f, v.ny) << k;
      EXPECT_EQ(0.0f, v.nz) << k;
    }
  }
}

TEST(Terrain, TwoByTwoHasNoJoinAndNoNormals) {
  RecordingRenderer renderer;
  std::unique_ptr<Heightmap> map(MakeHeightmap(2, 2, [](int i, int j) { return 10.0f * i + j; }));
  Terrain terrain;
  terrain.Build(&renderer, map.get());
  // A single row of cells needs no join, so nothing is read back from the index buffer. All four
  // vertices lie on the border, so none is rewritten with a normal.
  EXPECT_EQ((std::vector<uint16_t>{0, 2, 1, 3}), renderer.LastIndexBuffer()->indices);
  EXPECT_EQ(0, renderer.Log().Count("IndexBuffer#2::Get("));
  for (const TerrainVertex& v : renderer.LastVertexBuffer()->Records<TerrainVertex>()) {
    EXPECT_EQ(0.0f, v.nx);
    EXPECT_EQ(0.0f, v.ny);
    EXPECT_EQ(0.0f, v.nz);
  }
  EXPECT_EQ(0, renderer.Log().Count("VertexBuffer#1::Set("));
}

TEST(Terrain, FiftyByFiftyCountsAndDraw) {
  RecordingRenderer renderer;
  std::srand(1);
  std::unique_ptr<Heightmap> map(heightmapGenerator.Generate());
  Terrain terrain;
  terrain.Build(&renderer, map.get());
  EXPECT_EQ(
      (Calls{"Renderer::CreateVertexBuffer -> VertexBuffer#1",
             "VertexBuffer#1::Create(2500, 36, 0, 0x152)",
             "Renderer::CreateIndexBuffer -> IndexBuffer#2", "IndexBuffer#2::Create(5092, 2, 0)"}),
      Calls(renderer.Calls().begin(), renderer.Calls().begin() + 4));
  // Adds follow the creation calls. The counts equal the reserved sizes, and no rejected adds
  // means that nothing was pushed beyond them.
  support::RecordingVertexBuffer* vb = renderer.LastVertexBuffer();
  support::RecordingIndexBuffer* ib = renderer.LastIndexBuffer();
  EXPECT_EQ(2500, vb->Added());
  // 49 rows of 100 indices plus 48 joins of 4 make 5092, the same as 2 * 2500 + 2 * 50 - 8.
  EXPECT_EQ(5092, static_cast<int>(ib->indices.size()));
  EXPECT_EQ(0, vb->rejectedAdds);
  EXPECT_EQ(0, ib->rejectedAdds);
  // 5092 indices form 5090 triangles. 4802 are real, two for each of the 49 * 49 cells, and the
  // other 288 are the 48 joins with six degenerate ones apiece.
  EXPECT_EQ(2u * 49 * 49, RealTriangles(ib->indices).size());  // and 288 degenerate ones
  renderer.Log().Clear();
  terrain.Render(&renderer);
  // The index buffer has to be selected before the draw that uses it. The last argument is the
  // triangle count, two less than the number of indices.
  EXPECT_EQ((Calls{"IndexBuffer#2::Select()", "VertexBuffer#1::Draw(5, 2500, 5090)"}),
            renderer.Calls());
  // Every strip row starts with the winding of the first triangle: at an even position.
  for (int i = 0; i < 49; ++i) {
    // A row takes 2 * 50 indices and its join 4, so rows start 104 apart.
    const size_t at = static_cast<size_t>(i) * (2 * 50 + 4);
    EXPECT_EQ(i * 50, ib->indices[at]);
    EXPECT_EQ(i * 50 + 50, ib->indices[at + 1]);
    EXPECT_EQ(i * 50 + 1, ib->indices[at + 2]);
  }
}

TEST(Terrain, EveryRealTriangleOfTheStripCoversTheGridOnce) {
  RecordingRenderer renderer;
  auto map = Flat(6);
  Terrain terrain;
  terrain.Build(&renderer, map.get());
  const std::vector<uint16_t>& s = renderer.LastIndexBuffer()->indices;
  std::multiset<Triangle> twoPerCell;
  for (int i = 0; i < 5; ++i) {
    for (int j = 0; j < 5; ++j) {
      const int k = i * 6 + j;
      // Both triangles share the diagonal from k + 1 to k + 6. A cell split along the other
      // diagonal would cover the same ground but fail this comparison.
      twoPerCell.insert(Triangle{k, k + 6, k + 1});
      twoPerCell.insert(Triangle{k + 6, k + 1, k + 7});
    }
  }
  EXPECT_EQ(twoPerCell, RealTriangles(s));
  // Five rows of 12 indices and four joins of 4 make 76.
  EXPECT_EQ(2 * 36 + 2 * 6 - 8, static_cast<int>(s.size()));
}

TEST(Terrain, PositionsAndTextureCoordinatesFor50Vertices) {
  RecordingRenderer renderer;
  std::unique_ptr<Heightmap> map(
      MakeHeightmap(50, 50, [](int i, int j) { return static_cast<float>(i * 50 + j); }));
  Terrain terrain;
  terrain.Build(&renderer, map.get());
  // Dividing before multiplying repeats the order that gives bit-equal results; these values are
  // compared exactly further on, and another order could differ in the last bit.
  const float first = -25.0f / 49.0f * 1000.0f;
  const float last = 24.0f / 49.0f * 1000.0f;
  EXPECT_NEAR(-510.204f, first, 1e-3f);
  EXPECT_NEAR(489.796f, last, 1e-3f);
  // With an even side the grid is not centred: index 25 falls on zero, leaving 25 steps below it
  // and 24 above, so it runs from -510.2 to 489.8.
  const TerrainVertex& a = V(renderer, 50, 0, 0);
  EXPECT_EQ(first, a.x);
  EXPECT_EQ(first, a.z);
  EXPECT_EQ(0.0f, a.u);
  EXPECT_EQ(0.0f, a.v);
  const TerrainVertex& b = V(renderer, 50, 49, 49);
  EXPECT_EQ(last, b.x);
  EXPECT_EQ(last, b.z);
  EXPECT_EQ(1.0f, b.u);
  EXPECT_EQ(1.0f, b.v);
  const TerrainVertex& c = V(renderer, 50, 25, 25);
  EXPECT_EQ(0.0f, c.x);
  EXPECT_EQ(0.0f, c.z);
  const TerrainVertex& alongZ = V(renderer, 50, 0, 49);  // u runs along z
  EXPECT_EQ(1.0f, alongZ.u);
  EXPECT_EQ(0.0f, alongZ.v);
  EXPECT_EQ(first, alongZ.x);
  EXPECT_EQ(last, alongZ.z);
  const TerrainVertex& alongX = V(renderer, 50, 49, 0);  // v runs along x
  EXPECT_EQ(0.0f, alongX.u);
  EXPECT_EQ(1.0f, alongX.v);
  // Heights copied from cell i * W + j; colours white until lit.
  for (int i = 0; i < 50; ++i) {
    for (int j = 0; j < 50; ++j) {
      const TerrainVertex& v = V(renderer, 50, i, j);
      ASSERT_EQ(static_cast<float>(i * 50 + j), v.y);
      ASSERT_EQ(0xFFFFFFFFu, v.diffuse);
      ASSERT_EQ(static_cast<float>(i - 25) / 49.0f * 1000.0f, v.x);
      ASSERT_EQ(static_cast<float>(j - 25) / 49.0f * 1000.0f, v.z);
      ASSERT_EQ(static_cast<float>(j) / 49.0f, v.u);
      ASSERT_EQ(static_cast<float>(i) / 49.0f, v.v);
    }
  }
}

TEST(Terrain, PositionsFor51VerticesSpanMinus500To500) {
  RecordingRenderer renderer;
  auto map = Flat(51);
  Terrain terrain;
  terrain.Build(&renderer, map.get());
  // An odd side is symmetric: (0 - 25) / 50 * 1000 = -500 and (50 - 25) / 50 * 1000 = 500.
  EXPECT_EQ(-500.0f, V(renderer, 51, 0, 0).x);
  EXPECT_EQ(-500.0f, V(renderer, 51, 0, 0).z);
  EXPECT_EQ(500.0f, V(renderer, 51, 50, 50).x);
  EXPECT_EQ(500.0f, V(renderer, 51, 50, 50).z);
  EXPECT_EQ(0.0f, V(renderer, 51, 25, 25).x);
  EXPECT_EQ(1.0f, V(renderer, 51, 0, 50).u);
  EXPECT_EQ(1.0f, V(renderer, 51, 50, 0).v);
}

TEST(Terrain, FlatMapNormalsPointUpInsideAndStayZeroOnTheBorder) {
  RecordingRenderer renderer;
  auto map = Flat(50);
  Terrain terrain;
  terrain.Build(&renderer, map.get());
  for (int i = 0; i < 50; ++i) {
    for (int j = 0; j < 50; ++j) {
      const TerrainVertex& v = V(renderer, 50, i, j);
      // Border vertices lack a full set of four neighbours and keep the zero normal they were
      // added with; Relight then gives them the ambient level alone.
      const bool border = i == 0 || j == 0 || i == 49 || j == 49;
      ASSERT_EQ(0.0f, v.nx) << i << "," << j;
      ASSERT_EQ(border ? 0.0f : 1.0f, v.ny) << i << "," << j;
      ASSERT_EQ(0.0f, v.nz) << i << "," << j;
    }
  }
}

TEST(Terrain, RaisedFlatMapNormalsAreUpToFloatPrecision) {
  RecordingRenderer renderer;
  // Lifting the whole map must not tilt a normal. The tolerance leaves room for rounding once the
  // heights are not zero.
  auto map = Flat(20, 137.5f);
  Terrain terrain;
  terrain.Build(&renderer, map.get());
  for (int i = 1; i < 19; ++i) {
    for (int j = 1; j < 19; ++j) {
      const TerrainVertex& v = V(renderer, 20, i, j);
      EXPECT_NEAR(0.0f, v.nx, 1e-6f);
      EXPECT_NEAR(1.0f, v.ny, 1e-6f);
      EXPECT_NEAR(0.0f, v.nz, 1e-6f);
    }
  }
}

TEST(Terrain, HeightsGrowingAlongITiltNormalsTowardNegativeX) {
  RecordingRenderer renderer;
  std::unique_ptr<Heightmap> map(MakeHeightmap(10, 10, [](int i, int) { return 5.0f * i; }));
  Terrain terrain;
  terrain.Build(&renderer, map.get());
  // Ten vertices leave nine gaps of 111.1. Heights differ by 10 between the two neighbours along
  // i, so dividing the normal by dx gives (-20, 4 * dx, 0), about (-20, 444.4, 0), and after
  // scaling x is near -0.045.
  const float dx = 1000.0f / 9.0f;
  // n ~ (2 dz (h(i-1) - h(i+1)), 4 dx dz, 0) = (-20 dx, 4 dx^2, 0)
  const float len = std::sqrt(400.0f + 16.0f * dx * dx);
  for (int i = 1; i < 9; ++i) {
    for (int j = 1; j < 9; ++j) {
      const TerrainVertex& v = V(renderer, 10, i, j);
      EXPECT_LT(v.nx, 0.0f);
      EXPECT_GT(v.ny, 0.0f);
      EXPECT_NEAR(-20.0f / len, v.nx, 1e-5f);
      EXPECT_NEAR(4.0f * dx / len, v.ny, 1e-5f);
      EXPECT_NEAR(0.0f, v.nz, 1e-5f);
    }
  }
}

TEST(Terrain, HeightsGrowingAlongJTiltNormalsTowardNegativeZ) {
  RecordingRenderer renderer;
  // The same slope turned to run along j, so the tilt must move to z and leave x near zero. This
  // catches an exchange of the two axes that the previous test could miss.
  std::unique_ptr<Heightmap> map(MakeHeightmap(10, 10, [](int, int j) { return 5.0f * j; }));
  Terrain terrain;
  terrain.Build(&renderer, map.get());
  for (int i = 1; i < 9; ++i) {
    for (int j = 1; j < 9; ++j) {
      const TerrainVertex& v = V(renderer, 10, i, j);
      EXPECT_LT(v.nz, 0.0f);
      EXPECT_GT(v.ny, 0.0f);
      EXPECT_NEAR(0.0f, v.nx, 1e-5f);
    }
  }
}

TEST(Terrain, NormalsAreUnitAndPointUpOnAGeneratedMap) {
  support::MemoryRenderer renderer;
  std::srand(99);
  std::unique_ptr<Heightmap> map(heightmapGenerator.Generate());
  map->Square();
  map->Normalize();
  map->Scale(250.0f);
  Terrain terrain;
  terrain.Build(&renderer, map.get());
  const TerrainVertex* v =
      reinterpret_cast<const TerrainVertex*>(renderer.lastVertexBuffer->Data());
  for (int i = 1; i < 49; ++i) {
    for (int j = 1; j < 49; ++j) {
      const TerrainVertex& n = v[i * 50 + j];
      // Before scaling, y is 4 * dx * dz whatever the heights are, so even steep ground keeps an
      // upward normal. The border is left out because its normals are zero.
      EXPECT_GT(n.ny, 0.0f);
      EXPECT_NEAR(1.0f, std::sqrt(n.nx * n.nx + n.ny * n.ny + n.nz * n.nz), 1e-5f);
    }
  }
}

TEST(Terrain, BuildingTwiceDeletesTheFirstMeshFirstAndKeepsTheTexture) {
  RecordingRenderer renderer;
  // With adds, reads and writes unlogged, the list compared after the rebuild holds just releases
  // and creations.
  renderer.Log().recordAdds = false;
  renderer.Log().recordReads = false;
  renderer.Log().recordWrites = false;
  std::srand(5);
  std::unique_ptr<Heightmap> map(heightmapGenerator.Generate(12, 12));
  Terrain terrain;
  terrain.Build(&renderer, map.get());
  terrain.Texture() = 4;
  // Vertices and indices are copied out here because the second Build destroys the buffers they
  // live in.
  const std::vector<TerrainVertex> first = renderer.LastVertexBuffer()->Records<TerrainVertex>();
  const std::vector<uint16_t> firstIndices = renderer.LastIndexBuffer()->indices;
  renderer.Log().Clear();
  terrain.Build(&renderer, map.get());
  // The old mesh is gone before the new buffers are requested, so the two never exist side by
  // side. The index buffer is released before the vertex buffer.
  EXPECT_EQ(
      (Calls{"IndexBuffer#2::Release()", "IndexBuffer#2::~IndexBuffer()",
             "VertexBuffer#1::Release()", "VertexBuffer#1::~VertexBuffer()",
             "Renderer::CreateVertexBuffer -> VertexBuffer#3",
             "VertexBuffer#3::Create(144, 36, 0, 0x152)",
             "Renderer::CreateIndexBuffer -> IndexBuffer#4", "IndexBuffer#4::Create(304, 2, 0)"}),
      renderer.Calls());
  const std::vector<TerrainVertex> second = renderer.LastVertexBuffer()->Records<TerrainVertex>();
  ASSERT_EQ(first.size(), second.size());
  // Byte equality shows that nothing carries over from the first build, such as normals being
  // summed onto earlier ones.
  EXPECT_EQ(0, std::memcmp(first.data(), second.data(), first.size() * sizeof(TerrainVertex)));
  EXPECT_EQ(firstIndices, renderer.LastIndexBuffer()->indices);
  // The texture belongs to the terrain and not to the mesh, so replacing the mesh must not reset
  // it.
  EXPECT_EQ(4, terrain.texture);
  renderer.Log().Clear();
  terrain.Render(&renderer);
  EXPECT_EQ((Calls{"Renderer::SetTexture(4, 0)", "IndexBuffer#4::Select()",
                   "VertexBuffer#3::Draw(5, 144, 302)"}),
            renderer.Calls());
}

TEST(Terrain, RenderWithTextureZeroDrawsWithoutSettingATexture) {
  RecordingRenderer renderer;
  auto map = Flat(4);
  Terrain terrain;
  terrain.Build(&renderer, map.get());
  renderer.Log().Clear();
  terrain.Render(&renderer);
  // A side of 4 gives 3 * 8 + 2 * 4 = 32 indices and so 30 triangles.
  EXPECT_EQ((Calls{"IndexBuffer#2::Select()", "VertexBuffer#1::Draw(5, 16, 30)"}),
            renderer.Calls());
}

TEST(Terrain, DestructorReleasesTheMeshAndItsBuffers) {
  RecordingRenderer renderer;
  auto map = Flat(4);
  Terrain* terrain = new Terrain;
  terrain->Build(&renderer, map.get());
  terrain->Texture() = 3;
  renderer.Log().Clear();
  delete terrain;
  // The list has no call for texture 3: the terrain merely holds that number and does not release
  // it.
  EXPECT_EQ((Calls{"IndexBuffer#2::Release()", "IndexBuffer#2::~IndexBuffer()",
                   "VertexBuffer#1::Release()", "VertexBuffer#1::~VertexBuffer()"}),
            renderer.Calls());
  EXPECT_EQ("", renderer.BufferProblems());
}

TEST(Terrain, BuildLeavesTheHeightmapAlone) {
  RecordingRenderer renderer;
  std::srand(2);
  std::unique_ptr<Heightmap> map(heightmapGenerator.Generate(8, 8));
  const std::vector<float> before(map->cells, map->cells + 64);
  Terrain terrain;
  terrain.Build(&renderer, map.get());
  EXPECT_EQ(before, std::vector<float>(map->cells, map->cells + 64));
}

TEST(Terrain, RefusesHeightmapsTheGridCannotHold) {
  std::unique_ptr<Heightmap> notSquare(new Heightmap(3, 4));
  std::unique_ptr<Heightmap> tooSmall(new Heightmap(1, 1));
  // A 16-bit index reaches 65536 vertices, which is 256 * 256; a side of 257 would need 66049.
  std::unique_ptr<Heightmap> tooLarge(new Heightmap(257, 257));
  std::unique_ptr<Heightmap> empty(new Heightmap(0, 0));
  std::unique_ptr<Heightmap> noCells(new Heightmap(4, 4));
  // Freed by hand before the pointer is cleared, since afterwards nothing would refer to the
  // array.
  delete[] noCells->cells;
  noCells->cells = nullptr;
  for (Heightmap* map : {notSquare.get(), tooSmall.get(), tooLarge.get(), empty.get(),
                         noCells.get(), static_cast<Heightmap*>(nullptr)}) {
    // A fresh renderer and terrain for each map, so that a call logged for one refusal cannot be
    // mistaken for another's.
    RecordingRenderer renderer;
    Terrain terrain;
    terrain.Build(&renderer, map);
    EXPECT_EQ(nullptr, terrain.mesh);
    EXPECT_EQ(0, terrain.gridWidth);
    EXPECT_EQ(0, terrain.gridHeight);
    EXPECT_EQ(Calls{}, renderer.Calls());
    // After a refusal the terrain must act as if never built: queries give 0, and Relight and
    // Render do nothing, even when Relight is handed the same unusable or null map.
    EXPECT_EQ(0.0f, terrain.HeightAt(0.0f, 0.0f));
    terrain.Relight(map, 100.0f, -35.0f, 0.0f);
    terrain.Render(&renderer);
    EXPECT_EQ(Calls{}, renderer.Calls());
  }
}

TEST(Terrain, ARefusedRebuildLeavesTheTerrainEmpty) {
  RecordingRenderer renderer;
  auto good = Flat(4);
  std::unique_ptr<Heightmap> bad(new Heightmap(4, 5));
  Terrain terrain;
  terrain.Build(&renderer, good.get());
  renderer.Log().Clear();
  // The old mesh is let go even though the new map is refused. A caller that needs to keep the old
  // terrain has to check the map before calling Build.
  terrain.Build(&renderer, bad.get());
  EXPECT_EQ(nullptr, terrain.mesh);
  EXPECT_EQ(0, terrain.gridWidth);
  EXPECT_EQ((Calls{"IndexBuffer#2::Release()", "IndexBuffer#2::~IndexBuffer()",
                   "VertexBuffer#1::Release()", "VertexBuffer#1::~VertexBuffer()"}),
            renderer.Calls());
}

TEST(Terrain, CreateMeshRefusesGridsOutsideTwoTo256Square) {
  RecordingRenderer renderer;
  Terrain terrain;
  EXPECT_FALSE(terrain.CreateMesh(&renderer, 4, 5));
  EXPECT_FALSE(terrain.CreateMesh(&renderer, 1, 1));
  EXPECT_FALSE(terrain.CreateMesh(&renderer, 257, 257));
  // Square but negative, so comparing the two sides with each other is not enough.
  EXPECT_FALSE(terrain.CreateMesh(&renderer, -3, -3));
  EXPECT_EQ(nullptr, terrain.mesh);
  EXPECT_EQ(Calls{}, renderer.Calls());
  // The earlier refusals leave the terrain usable. CreateMesh reserves the buffers but adds
  // nothing, so the last call in the log is the creation of the index buffer, with 2 * 4 + 2 * 2 -
  // 8 = 4 indices.
  EXPECT_TRUE(terrain.CreateMesh(&renderer, 2, 2));
  EXPECT_EQ(2, terrain.gridWidth);
  EXPECT_EQ("IndexBuffer#2::Create(4, 2, 0)", renderer.Calls().back());
}

TEST(Terrain, Side256UsesEverySixteenBitIndex) {
  support::MemoryRenderer renderer;
  auto map = Flat(256);
  Terrain terrain;
  terrain.Build(&renderer, map.get());
  ASSERT_NE(nullptr, terrain.mesh);
  EXPECT_EQ(65536, renderer.lastVertexBuffer->Added());
  const std::vector<uint16_t>& s = renderer.lastIndexBuffer->indices;
  // 255 rows of 512 indices, each followed by a join of 4 except the last one, make 131576.
  EXPECT_EQ(255 * (2 * 256 + 4) - 4, static_cast<int>(s.size()));
  EXPECT_EQ(renderer.lastIndexBuffer->GetCount(), static_cast<int>(s.size()));
  // The last vertex is 256 * 256 - 1 = 65535, the highest value a uint16_t can hold, so a larger
  // grid would wrap around to 0.
  EXPECT_EQ(65535, s.back());
}

TEST(Terrain, MeshThatCannotBeAllocatedLeavesTheTerrainEmpty) {
  RecordingRenderer renderer;
  auto map = Flat(4);
  Terrain terrain;
  // This switch is shared by the whole test program. It is turned off again before the checks, and
  // the result of CreateMesh is kept in a variable until then, so that a failing check cannot
  // leave it on for later tests.
  scene_testing::failObjectAllocations = true;
  terrain.Build(&renderer, map.get());
  const bool created = terrain.CreateMesh(&renderer, 4, 4);
  scene_testing::failObjectAllocations = false;
  EXPECT_FALSE(created);
  EXPECT_EQ(nullptr, terrain.mesh);
  EXPECT_EQ(0, terrain.gridWidth);
  EXPECT_EQ(0, terrain.gridHeight);
  EXPECT_EQ(Calls{}, renderer.Calls());
}

TEST(Terrain, RefusedVertexBufferStillBuildsAnEmptyMesh) {
  RecordingRenderer renderer;
  renderer.refuseVertexBuffer = true;
  auto map = Flat(5);
  Terrain terrain;
  terrain.Build(&renderer, map.get());
  // The mesh object exists without a vertex buffer behind it, so the later calls have to cope with
  // failing reads. Once the vertex buffer is refused, no index buffer is requested either.
  ASSERT_NE(nullptr, terrain.mesh);
  EXPECT_EQ(5, terrain.gridWidth);  // CreateMesh does not look at the stores' answer
  EXPECT_EQ(Calls{"Renderer::CreateVertexBuffer -> null"}, renderer.Calls());
  EXPECT_EQ(0.0f, terrain.HeightAt(0.0f, 0.0f));
  terrain.Relight(map.get(), 100.0f, -35.0f, 0.0f);
  terrain.Render(&renderer);
  EXPECT_EQ(Calls{"Renderer::CreateVertexBuffer -> null"}, renderer.Calls());
}

TEST(Terrain, RefusedIndexBufferKeepsVerticesAndNormals) {
  RecordingRenderer renderer;
  renderer.refuseIndexBuffer = true;
  auto map = Flat(5);
  Terrain terrain;
  terrain.Build(&renderer, map.get());
  EXPECT_EQ(25, renderer.LastVertexBuffer()->Added());
  // Normals depend on the vertices alone, so they are computed without indices; vertex (2, 2) is
  // the centre of the flat map and points straight up.
  EXPECT_EQ(1.0f, V(renderer, 5, 2, 2).ny);
  renderer.Log().Clear();
  terrain.Render(&renderer);
  // Without indices there is nothing to draw, and the vertex buffer must not be drawn by itself.
  EXPECT_EQ(Calls{}, renderer.Calls());
}

TEST(Terrain, ComputeNormalsSkipsAVertexWhoseReadsFail) {
  RecordingRenderer renderer;
  auto map = Flat(5);
  Terrain terrain;
  terrain.Build(&renderer, map.get());
  support::RecordingVertexBuffer* vb = renderer.LastVertexBuffer();
  // Build has already set the inner normals to (0, 1, 0). Zeroing them makes a skipped vertex tell
  // apart from a recomputed one.
  for (int k = 0; k < 25; ++k) {
    TerrainVertex* v = vb->At<TerrainVertex>(k);
    v->nx = v->ny = v->nz = 0.0f;
  }
  // Vertex 6 is the centre (1, 1) and a neighbour of 7 and 11; vertex 13 is (2, 3) and a
  // neighbour of 8, 12 and 18.
  vb->hidden = {6, 13};
  renderer.Log().Clear();
  terrain.ComputeNormals();
  for (int i = 1; i < 4; ++i) {
    for (int j = 1; j < 4; ++j) {
      const int c = i * 5 + j;
      // A normal is written when the centre and all four neighbours could be read, not from a
      // partial sum. Of the nine inner vertices just 16 and 17 have a complete set. Hiding affects
      // the terrain's reads but not At, so the hidden vertices can still be inspected here.
      const bool skipped = c == 6 || c == 7 || c == 11 || c == 13 || c == 8 || c == 12 || c == 18;
      EXPECT_EQ(skipped ? 0.0f : 1.0f, vb->At<TerrainVertex>(c)->ny) << c;
    }
  }
  EXPECT_EQ(0, renderer.Log().Count("VertexBuffer#1::Set(6)"));
}
