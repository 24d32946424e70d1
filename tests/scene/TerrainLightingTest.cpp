/*
 * Tests how a built Terrain answers height queries and how Relight shades its vertices. The Built
 * fixture builds a terrain on a RecordingRenderer and empties its log, so that a test can alter
 * vertices, make its calls, then read back vertex records or the list of buffer accesses. Tests on
 * generated maps use a MemoryRenderer and look straight into its vertex data. HeightAt takes the
 * column position first and the row position second, while a vertex's x grows with its row, so its
 * arguments correspond to (z, x). Relight works from the normals stored in the buffer, which is
 * why some tests overwrite them first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "SceneTesting.h"
#include "scene/Heightmap.h"
#include "scene/HeightmapGenerator.h"
#include "scene/Terrain.h"
#include "tests/support/MemoryRenderer.h"
#include "tests/support/RecordingRenderer.h"
#include "tests/support/ReferenceLighting.h"

using scene_testing::MakeHeightmap;
using scene_testing::UnshadowedDiffuse;
using support::RecordingRenderer;
using Calls = std::vector<std::string>;

namespace {

// The grey level is repeated in all four bytes: 0x7E is 126. The levels fit 255 * (0.25 + 0.75 *
// d) cut to a whole number, where d is the cosine between the normal and the reversed light, and
// 63 is the case d = 0.
constexpr uint32_t kGrey126 = 0x7E7E7E7Eu;
constexpr uint32_t kGrey124 = 0x7C7C7C7Cu;
constexpr uint32_t kGrey63 = 0x3F3F3F3Fu;

// A terrain built over a recording host that logs no buffer accesses unless asked.
struct Built {
  template <class F>
  Built(int side, F height) : map(MakeHeightmap(side, side, height)) {
    // Logging must go off before Build, which on a 50 x 50 map adds 2500 vertices and 5092
    // indices. Clearing afterwards drops the creation calls as well, so a test sees just what it
    // causes itself.
    renderer.Log().recordAdds = false;
    renderer.Log().recordReads = false;
    renderer.Log().recordWrites = false;
    terrain.Build(&renderer, map.get());
    renderer.Log().Clear();
  }
  // Uses the map's width as the stride, so (25, 25) on a side of 50 is record 1275. The reference
  // points into the live buffer: a normal written through it is what the next Relight works with.
  TerrainVertex& V(int i, int j) {
    return *renderer.LastVertexBuffer()->At<TerrainVertex>(i * map->width + j);
  }
  std::vector<TerrainVertex> Records() {
    return renderer.LastVertexBuffer()->Records<TerrainVertex>();
  }
  void LogAccesses() {
    renderer.Log().recordReads = true;
    renderer.Log().recordWrites = true;
  }

  // Members are destroyed in reverse order, so the terrain goes first and can still release its
  // buffers while the renderer that logs those releases is alive. Keep the renderer declared above
  // the terrain.
  RecordingRenderer renderer;
  std::unique_ptr<Heightmap> map;
  Terrain terrain;
};

// Scales to length 1. The vector must not be zero, since 0 / 0 would give NaN in all three
// results.
void Unit(float lx, float ly, float lz, float* ux, float* uy, float* uz) {
  const float len = std::sqrt(lx * lx + ly * ly + lz * lz);
  *ux = lx / len;
  *uy = ly / len;
  *uz = lz / len;
}

// Seeds before generating, so a generator drawing on std::rand repeats the same map for the same
// seed. Scaling by 250 comes after Normalize, because normalizing last would undo it.
std::unique_ptr<Heightmap> Generated(int side, uint32_t seed) {
  std::srand(seed);
  std::unique_ptr<Heightmap> map(heightmapGenerator.Generate(side, side));
  map->Square();
  map->Normalize();
  map->Scale(250.0f);
  return map;
}

// Blanks the colour in two copies and compares the remaining bytes, so even a change from 0.0 to
// -0.0 counts as a difference. The caller's vertices stay as they are.
bool SameExceptDiffuse(const TerrainVertex& a, const TerrainVertex& b) {
  TerrainVertex x = a, y = b;
  x.diffuse = y.diffuse = 0;
  return std::memcmp(&x, &y, sizeof x) == 0;
}

}  // namespace

// ---- HeightAt

TEST(HeightAt, AtTheOriginIsTheHeightOfVertex25_25) {
  support::MemoryRenderer renderer;
  std::unique_ptr<Heightmap> map = Generated(50, 123);
  Terrain terrain;
  terrain.Build(&renderer, map.get());
  // The origin maps to row and column 25.0 exactly, so the other three corners get weight zero and
  // exact equality can be asked for.
  EXPECT_EQ(map->cells[25 * 50 + 25], terrain.HeightAt(0.0f, 0.0f));
  // HeightAt also answers 0 off the grid; this makes sure that the heights around the origin are
  // not simply zero too.
  EXPECT_GT(map->cells[25 * 50 + 25] + map->cells[26 * 50 + 25] + map->cells[25 * 50 + 26], 0.0f);
}

TEST(HeightAt, InterpolatesBilinearlyAndReadsABCDInOrder) {
  // B (r, c) = 0, A (r, c1) = 10, D (r1, c) = 20, C (r1, c1) = 30 at r = 10, c = 20.
  Built t(50, [](int i, int j) {
    if (i == 10 && j == 20) return 0.0f;
    if (i == 10 && j == 21) return 10.0f;
    if (i == 11 && j == 20) return 20.0f;
    if (i == 11 && j == 21) return 30.0f;
    return 0.0f;
  });
  // The column fraction is 0.25 and the row fraction 0.5. Row 10 gives 0.25 * 10 = 2.5, row 11
  // gives 0.75 * 20 + 0.25 * 30 = 22.5, and halfway between them is 12.5.
  t.LogAccesses();
  // fc = (500 - 95) / 1000 * 50 = 20.25, fr = (500 - 290) / 1000 * 50 = 10.5
  EXPECT_EQ(12.5f, t.terrain.HeightAt(-95.0f, -290.0f));
  // Record numbers are row * 50 + column, so A is 10 * 50 + 21 = 521. Within a row the right-hand
  // corner is read before the left one.
  EXPECT_EQ((Calls{"VertexBuffer#1::Get(521)", "VertexBuffer#1::Get(520)",
                   "VertexBuffer#1::Get(571)", "VertexBuffer#1::Get(570)"}),
            t.renderer.Calls());
}

TEST(HeightAt, UsesTheQuerysOwnCellSizeNotTheVertexSpacing) {
  // Vertex k lies at (k - 25) * 1000 / 49 but the query puts it at (k - 25) * 20.
  Built t(50, [](int i, int) { return static_cast<float>(i); });
  // (500 + 100) / 20 = 30 lands exactly on row 30, although that vertex stands at x = 102.04.
  // Dividing by the vertex spacing instead would give about 29.9.
  EXPECT_NEAR(30.0f, t.terrain.HeightAt(0.0f, 100.0f), 1e-4f);
  EXPECT_NEAR(30.5f, t.terrain.HeightAt(0.0f, 110.0f), 1e-4f);
}

TEST(HeightAt, ZeroOutsideTheBandAndNoVertexRead) {
  Built t(50, [](int i, int j) { return 100.0f + i + j; });
  t.LogAccesses();
  // At 480 the index is 49.0 and the second corner would be row or column 50, one past the end. At
  // -520 the index reaches -1.
  for (float far : {480.0f, 490.0f, 500.0f, 1e6f, -520.0f, -600.0f}) {
    EXPECT_EQ(0.0f, t.terrain.HeightAt(far, 0.0f)) << far;
    EXPECT_EQ(0.0f, t.terrain.HeightAt(0.0f, far)) << far;
  }
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // These cannot be turned into an int index, so the range has to be settled on the float value;
  // the empty log below shows that no vertex was touched.
  for (float odd : {inf, -inf, nan, 3e38f, -3e38f}) {
    EXPECT_EQ(0.0f, t.terrain.HeightAt(odd, 0.0f));
    EXPECT_EQ(0.0f, t.terrain.HeightAt(0.0f, odd));
  }
  EXPECT_EQ(Calls{}, t.renderer.Calls());
  // 479 gives index 48.95, still between the last two rows and columns.
  EXPECT_GT(t.terrain.HeightAt(479.0f, 479.0f), 0.0f);
}

TEST(HeightAt, BetweenMinus520AndMinus500ExtrapolatesFromTheFirstTwoRows) {
  // Rows grow by 10 from 20: at fr = -0.5 the weights are -0.5 and 1.5, giving 15.
  Built rows(50, [](int i, int) { return 20.0f + 10.0f * i; });
  // -510 gives index -0.5, which is cut toward zero to row 0, leaving a negative fraction: 1.5 *
  // 20 - 0.5 * 30 = 15.
  EXPECT_NEAR(15.0f, rows.terrain.HeightAt(0.0f, -510.0f), 1e-4f);
  EXPECT_NEAR(20.0f - 9.5f, rows.terrain.HeightAt(0.0f, -519.0f), 1e-3f);
  EXPECT_EQ(0.0f, rows.terrain.HeightAt(0.0f, -520.0f));
  Built columns(50, [](int, int j) { return 20.0f + 10.0f * j; });
  EXPECT_NEAR(15.0f, columns.terrain.HeightAt(-510.0f, 0.0f), 1e-4f);
  EXPECT_EQ(0.0f, columns.terrain.HeightAt(-520.0f, 0.0f));
}

TEST(HeightAt, AFailedReadCountsAsOffTheGrid) {
  Built t(50, [](int, int) { return 42.0f; });
  // Hides the one corner that carries the full weight at the origin. The second query uses rows
  // and columns 30 and 31, so it is unaffected.
  t.renderer.LastVertexBuffer()->hidden = {25 * 50 + 25};
  EXPECT_EQ(0.0f, t.terrain.HeightAt(0.0f, 0.0f));
  EXPECT_NEAR(42.0f, t.terrain.HeightAt(100.0f, 100.0f), 1e-4f);
}

TEST(HeightAt, WithoutAMeshIsZero) {
  Terrain terrain;
  EXPECT_EQ(0.0f, terrain.HeightAt(0.0f, 0.0f));
}

// ---- Relight: grey levels

TEST(Relight, FlatGroundUnder100Minus35Gives126InsideAnd63OnTheBorder) {
  Built t(50, [](int, int) { return 0.0f; });
  // The cosine is 35 / sqrt(100^2 + 35^2) = 0.330, and 255 * (0.25 + 0.75 * 0.330) = 126.9 is cut
  // to 126. Border vertices have a zero normal and so get the ambient part alone.
  t.terrain.Relight(t.map.get(), 100.0f, -35.0f, 0.0f);
  std::vector<uint32_t> expected, actual;
  for (int i = 0; i < 50; ++i) {
    for (int j = 0; j < 50; ++j) {
      const bool border = i == 0 || j == 0 || i == 49 || j == 49;
      expected.push_back(border ? kGrey63 : kGrey126);
      actual.push_back(t.V(i, j).diffuse);
    }
  }
  EXPECT_EQ(expected, actual);
}

TEST(Relight, FlatGroundUnderTheCirclingLightGives124) {
  Built t(50, [](int, int) { return 0.0f; });
  // The horizontal part keeps length 45 whatever the time, so the cosine stays at 15 / sqrt(45^2 +
  // 15^2) = 0.316 and the level at 124.2, cut to 124.
  for (float time : {0.015f, 1.0f, 2.5f, 4.0f, 6.0f}) {
    t.terrain.Relight(t.map.get(), 45.0f * std::sin(time), -15.0f, 45.0f * std::cos(time));
    for (int i = 0; i < 50; ++i) {
      for (int j = 0; j < 50; ++j) {
        const bool border = i == 0 || j == 0 || i == 49 || j == 49;
        ASSERT_EQ(border ? kGrey63 : kGrey124, t.V(i, j).diffuse) << time << " " << i << "," << j;
      }
    }
  }
}

TEST(Relight, NormalTurnedAwayOrZeroGives63AndStraightAgainstTheLightGives255) {
  Built t(10, [](int, int) { return 0.0f; });
  const float lx = 30.0f, ly = -40.0f, lz = 0.0f;
  float ux, uy, uz;
  Unit(lx, ly, lz, &ux, &uy, &uz);
  // The unit light is (0.6, -0.8, 0). A downward normal gives a cosine of -0.8, which must count
  // as 0 and not darken the ambient part; the reversed light as normal gives 1, the full 255.
  TerrainVertex& away = t.V(4, 4);
  away.nx = 0.0f;
  away.ny = -1.0f;
  away.nz = 0.0f;
  TerrainVertex& zero = t.V(4, 5);
  zero.nx = zero.ny = zero.nz = 0.0f;
  TerrainVertex& against = t.V(5, 4);
  against.nx = -ux;
  against.ny = -uy;
  against.nz = -uz;
  t.terrain.Relight(t.map.get(), lx, ly, lz);
  EXPECT_EQ(kGrey63, t.V(4, 4).diffuse);
  EXPECT_EQ(kGrey63, t.V(4, 5).diffuse);
  EXPECT_EQ(0xFFFFFFFFu, t.V(5, 4).diffuse);
}

TEST(Relight, OneSampleAtHalfTheGroundHeightGivesFiveTwelfths) {
  // Vertex (45, 25) lies at x = 408.2, height 0; its only sample, one light vector away, lies
  // at x = 468.2, 50 units up, over ground 100 high (rows 48 and 49). The next one is off the
  // terrain (x = 528.2). t = 0.5, f = (2.5 / 3) * 0.5 = 5/12.
  Built t(50, [](int i, int) { return i >= 47 ? 100.0f : 0.0f; });
  const float lx = -60.0f, ly = -50.0f, lz = 0.0f;
  float ux, uy, uz;
  Unit(lx, ly, lz, &ux, &uy, &uz);
  // With a cosine of 1 this vertex would be at 255 unshadowed, and its neighbour with a zero
  // normal at 63.75. Both are scaled by 5/12, so the shadow dims the ambient part too.
  TerrainVertex& against = t.V(45, 25);
  against.nx = -ux;
  against.ny = -uy;
  against.nz = -uz;
  TerrainVertex& zero = t.V(45, 26);
  zero.nx = zero.ny = zero.nz = 0.0f;
  t.terrain.Relight(t.map.get(), lx, ly, lz);
  EXPECT_EQ(106u * 0x01010101u, t.V(45, 25).diffuse);  // floor(255 * 5/12)
  EXPECT_EQ(26u * 0x01010101u, t.V(45, 26).diffuse);   // floor(63.75 * 5/12)
}

TEST(Relight, GroundBetweenAVertexAndItsFirstSampleCastsNoShadow) {
  // A ridge 200 high on row 46, between vertex (45, 25) and its first sample over row 48.
  Built ridge(50, [](int i, int) { return i == 46 ? 200.0f : 0.0f; });
  // The ridge tilts this vertex's normal, so it is zeroed to pin the unshadowed level at 63.
  ridge.V(45, 25).nx = ridge.V(45, 25).ny = ridge.V(45, 25).nz = 0.0f;
  ridge.terrain.Relight(ridge.map.get(), -60.0f, -10.0f, 0.0f);
  EXPECT_EQ(kGrey63, ridge.V(45, 25).diffuse);
  // The same ridge under the sample does shadow it.
  Built under(50, [](int i, int) { return i >= 48 ? 200.0f : 0.0f; });
  under.V(45, 25).nx = under.V(45, 25).ny = under.V(45, 25).nz = 0.0f;
  under.terrain.Relight(under.map.get(), -60.0f, -10.0f, 0.0f);
  // Packed greys compare in the same order as their levels, since all four bytes are equal.
  EXPECT_LT(under.V(45, 25).diffuse, kGrey63);
}

TEST(Relight, Under100Minus35TheRowsBelowXMinus400KeepFullLight) {
  support::MemoryRenderer renderer;
  std::unique_ptr<Heightmap> map = Generated(50, 2024);
  Terrain terrain;
  terrain.Build(&renderer, map.get());
  terrain.Relight(map.get(), 100.0f, -35.0f, 0.0f);
  float ux, uy, uz;
  Unit(100.0f, -35.0f, 0.0f, &ux, &uy, &uz);
  const TerrainVertex* v =
      reinterpret_cast<const TerrainVertex*>(renderer.lastVertexBuffer->Data());
  int shadowed = 0;
  for (int i = 0; i < 50; ++i) {
    for (int j = 0; j < 50; ++j) {
      const TerrainVertex& vertex = v[i * 50 + j];
      // The march steps against the light, 100 toward negative x. Row 5 stands at -408.2, so its
      // first sample at -508.2 is already outside; row 6 at -387.8 still gets one at -487.8.
      if (i <= 5) {
        ASSERT_LT(vertex.x, -400.0f);
        ASSERT_EQ(UnshadowedDiffuse(vertex, ux, uy, uz), vertex.diffuse) << i << "," << j;
      } else if (vertex.diffuse != UnshadowedDiffuse(vertex, ux, uy, uz)) {
        ++shadowed;
      }
    }
  }
  EXPECT_GT(v[6 * 50].x, -400.0f);
  EXPECT_GT(shadowed, 0);  // the rest of this terrain does have shadows
}

// ---- Relight: what it leaves alone, and agreement with the reference arithmetic

TEST(Relight, ChangesOnlyTheDiffuseColourAndRepeatsItself) {
  support::MemoryRenderer renderer;
  std::unique_ptr<Heightmap> map = Generated(50, 7);
  Terrain terrain;
  terrain.Build(&renderer, map.get());
  const TerrainVertex* data =
      reinterpret_cast<const TerrainVertex*>(renderer.lastVertexBuffer->Data());
  // A copy is needed because data keeps pointing at the live buffer, which Relight changes in
  // place.
  const std::vector<TerrainVertex> before(data, data + 2500);
  terrain.Relight(map.get(), 37.8f, -15.0f, 24.3f);
  const std::vector<TerrainVertex> once(data, data + 2500);
  terrain.Relight(nullptr, 37.8f, -15.0f, 24.3f);  // the heightmap is not read
  const std::vector<TerrainVertex> twice(data, data + 2500);
  for (int k = 0; k < 2500; ++k) {
    ASSERT_TRUE(SameExceptDiffuse(before[k], once[k])) << k;
    // The second pass starts from colours already lit, so equality shows that they do not feed
    // into the result.
    ASSERT_EQ(once[k].diffuse, twice[k].diffuse) << k;
    const uint32_t g = once[k].diffuse & 0xFF;
    ASSERT_EQ(g * 0x01010101u, once[k].diffuse);
  }
}

TEST(Relight, AgreesWithTheReferenceArithmeticBitForBit) {
  struct Light {
    float x, y, z;
  };
  const Light lights[] = {{100.0f, -35.0f, 0.0f},   {0.675f, -15.0f, 44.995f},
                          {-31.8f, -15.0f, -31.8f}, {45.0f, -15.0f, 0.0f},
                          {-7.0f, -60.0f, 3.0f},    {0.0f, -15.0f, 45.0f}};
  // Side 2 consists of border vertices alone, and side 3 has a single inner one.
  for (int side : {2, 3, 17, 50, 64}) {
    support::MemoryRenderer renderer;
    std::unique_ptr<Heightmap> map = Generated(side, 1000u + side);
    Terrain terrain;
    terrain.Build(&renderer, map.get());
    TerrainVertex* data = reinterpret_cast<TerrainVertex*>(renderer.lastVertexBuffer->Data());
    for (const Light& l : lights) {
      // Copied afresh for each light, so the reference works on the same positions and normals
      // that Relight is about to use.
      std::vector<TerrainVertex> expected(data, data + side * side);
      support::ReferenceRelight(expected.data(), side, 1000.0f, l.x, l.y, l.z);
      terrain.Relight(map.get(), l.x, l.y, l.z);
      for (int k = 0; k < side * side; ++k) {
        ASSERT_EQ(expected[k].diffuse, data[k].diffuse)
            << "side " << side << " light " << l.x << "," << l.y << "," << l.z << " vertex " << k;
      }
      // The cell size is 1000 / side, so the same positions fall into cells 500 wide at side 2 and
      // 15.6 wide at side 64.
      for (float a : {-600.0f, -515.0f, -250.0f, 0.0f, 13.7f, 333.3f, 479.0f, 499.0f}) {
        for (float b : {-505.0f, -100.0f, 0.0f, 250.0f, 470.0f}) {
          ASSERT_EQ(support::ReferenceHeightAt(data, side, 1000.0f, a, b), terrain.HeightAt(a, b));
        }
      }
    }
  }
}

TEST(Relight, ReadsAndWritesEveryVertexInOrder) {
  Built t(2, [](int, int) { return 0.0f; });
  t.LogAccesses();
  t.terrain.Relight(t.map.get(), 0.0f, -1.0f, 0.0f);  // no march: one read and write each
  EXPECT_EQ((Calls{"VertexBuffer#1::Get(0)", "VertexBuffer#1::Set(0)", "VertexBuffer#1::Get(1)",
                   "VertexBuffer#1::Set(1)", "VertexBuffer#1::Get(2)", "VertexBuffer#1::Set(2)",
                   "VertexBuffer#1::Get(3)", "VertexBuffer#1::Set(3)"}),
            t.renderer.Calls());
}

TEST(Relight, MarchesUntilTheRayLeavesTheSquare) {
  // Vertex (25, 25) at the origin under (100, -35, 0): samples at x = -100 .. -500 (the border
  // itself goes on), then -600 stops it: five samples, four reads each.
  Built t(50, [](int, int) { return 0.0f; });
  int before = 0;
  {
    t.LogAccesses();
    t.terrain.Relight(t.map.get(), 100.0f, -35.0f, 0.0f);
    // Rays here run toward lower rows, about five per step, so no earlier vertex samples row 25.
    // The first Get(1275) is therefore the vertex's own read, not one made by HeightAt.
    const Calls calls = t.renderer.Calls();
    // Find the read of vertex 1275 (25, 25) and count the reads up to its write.
    size_t at = 0;
    while (at < calls.size() && calls[at] != "VertexBuffer#1::Get(1275)") ++at;
    ASSERT_LT(at, calls.size());
    for (size_t k = at + 1; k < calls.size() && calls[k] != "VertexBuffer#1::Set(1275)"; ++k) {
      ++before;
    }
  }
  EXPECT_EQ(5 * 4, before);
}

TEST(Relight, SkipsAVertexThatCannotBeRead) {
  Built t(5, [](int, int) { return 0.0f; });
  // Record 12 is the centre, 2 * 5 + 2. The zero light casts no rays, so the hidden vertex affects
  // no other one.
  t.renderer.LastVertexBuffer()->hidden = {12};
  t.LogAccesses();
  t.terrain.Relight(t.map.get(), 0.0f, 0.0f, 0.0f);  // ambient only: 63 for every vertex lit
  EXPECT_EQ(0, t.renderer.Log().Count("VertexBuffer#1::Set(12)"));
  EXPECT_EQ(24, t.renderer.Log().Count("VertexBuffer#1::Set("));
  t.renderer.LastVertexBuffer()->hidden.clear();
  EXPECT_EQ(0xFFFFFFFFu, t.V(2, 2).diffuse);  // still white from the build
  EXPECT_EQ(kGrey63, t.V(1, 2).diffuse);
}

// ---- Relight outside the system's vectors

TEST(Relight, LightWithoutAHorizontalPartDoesNotMarch) {
  // Uneven ground that could cast shadows if rays were followed; 2500 reads mean just one per
  // vertex.
  Built t(50, [](int i, int j) { return static_cast<float>((i * 7 + j * 3) % 50); });
  t.LogAccesses();
  t.terrain.Relight(t.map.get(), 0.0f, -1.0f, 0.0f);
  EXPECT_EQ(2500, t.renderer.Log().Count("VertexBuffer#1::Get("));  // no HeightAt reads
  Built flat(20, [](int, int) { return 0.0f; });
  flat.terrain.Relight(flat.map.get(), 0.0f, -10.0f, 0.0f);
  EXPECT_EQ(0xFFFFFFFFu, flat.V(5, 5).diffuse);
  EXPECT_EQ(kGrey63, flat.V(0, 5).diffuse);
}

TEST(Relight, ZeroVectorLightsByTheAmbientTermAlone) {
  Built t(10, [](int, int) { return 0.0f; });
  // Normalizing this vector would divide by zero, so a plain 63 also shows that no NaN reached the
  // colour.
  t.terrain.Relight(t.map.get(), 0.0f, 0.0f, 0.0f);
  for (const TerrainVertex& v : t.Records()) ASSERT_EQ(kGrey63, v.diffuse);
}

TEST(Relight, TinyOrNonFiniteVectorsStillEnd) {
  Built t(3, [](int, int) { return 0.0f; });
  // A step of 1e-30 leaves a coordinate such as 500 unchanged in float, and NaN fails every
  // ordered comparison, so a loop that waits for the ray to leave needs another way to stop. The
  // check below asks for a well-formed grey, not for a particular level.
  t.terrain.Relight(t.map.get(), 1e-30f, -1.0f, 0.0f);  // would never leave the terrain
  t.terrain.Relight(t.map.get(), std::numeric_limits<float>::quiet_NaN(), -1.0f, 0.0f);
  t.terrain.Relight(t.map.get(), std::numeric_limits<float>::infinity(), -1.0f, 0.0f);
  for (const TerrainVertex& v : t.Records()) {
    ASSERT_EQ((v.diffuse & 0xFF) * 0x01010101u, v.diffuse);
  }
}

TEST(Relight, LightFromBelowAndNegativeHeightsStayWithinTheByte) {
  // Heights run from -100 to -52. With ly = 35 the rays descend as they go against the light, so
  // both sample and ground can be negative when the shadow is worked out.
  Built t(30, [](int i, int j) { return -100.0f + 3.0f * ((i * 5 + j) % 17); });
  for (float ly : {35.0f, -35.0f}) {
    t.terrain.Relight(t.map.get(), 20.0f, ly, -10.0f);
    for (const TerrainVertex& v : t.Records()) {
      ASSERT_EQ((v.diffuse & 0xFF) * 0x01010101u, v.diffuse);
    }
  }
}
