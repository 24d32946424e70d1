// Values pinned bit for bit: the same sources must give them on the native build and on the
// Windows build under Wine (MSVCRT's rand, SSE floats), so a seed gives the same scene on both.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "SceneTesting.h"
#include "scene/Heightmap.h"
#include "scene/HeightmapGenerator.h"
#include "scene/Terrain.h"
#include "tests/support/MemoryRenderer.h"

using scene_testing::Bits;
using scene_testing::Fnv1a;
using scene_testing::FromBits;

namespace {

std::string Hex(uint64_t value) {
  char text[32];
  std::snprintf(text, sizeof text, "0x%016llX", static_cast<unsigned long long>(value));
  return text;
}

uint64_t CellsHash(const Heightmap& map) {
  return Fnv1a(map.cells, sizeof(float) * map.width * map.height);
}

// The module's start-up scene for a seed: the map shaped as Module::Init shapes it, the terrain
// built over a plain in-memory host.
struct Scene {
  explicit Scene(unsigned seed) {
    std::srand(seed);
    map.reset(heightmapGenerator.Generate());
    raw = CellsHash(*map);
    map->Square();
    map->Normalize();
    map->Scale(250.0f);
    terrain.Build(&renderer, map.get());
  }
  uint64_t VerticesHash() const { return Fnv1a(renderer.lastVertexBuffer->Data(), 36u * 2500u); }

  support::MemoryRenderer renderer;
  std::unique_ptr<Heightmap> map;
  uint64_t raw = 0;
  Terrain terrain;
};

}  // namespace

TEST(Determinism, GeneratedHeightmapForSeed1) {
  Scene scene(1);
  EXPECT_EQ(Hex(0xF340355CD9D85B4Dull), Hex(scene.raw));
  EXPECT_EQ(Hex(0xB170A49DC81273EAull), Hex(CellsHash(*scene.map)));
  EXPECT_EQ(0x41362D61u, Bits(scene.map->cells[0]));
  EXPECT_EQ(0x41421EA3u, Bits(scene.map->cells[1234]));
  EXPECT_EQ(0x40A745F2u, Bits(scene.map->cells[2499]));
}

TEST(Determinism, GeneratedHeightmapForSeed4000000000) {
  Scene scene(4000000000u);
  EXPECT_EQ(Hex(0x6B9DB8B121CA03CCull), Hex(scene.raw));
  EXPECT_EQ(Hex(0x5A5866C5D1B6CB7Eull), Hex(CellsHash(*scene.map)));
}

TEST(Determinism, TerrainBuildAndLightingForSeed1) {
  Scene scene(1);
  EXPECT_EQ(Hex(0xB4169FDE89CEE981ull), Hex(scene.VerticesHash()));  // positions, normals, white
  scene.terrain.Relight(scene.map.get(), 100.0f, -35.0f, 0.0f);
  EXPECT_EQ(Hex(0x4BDBEBDF7B52EEE5ull), Hex(scene.VerticesHash()));
  // The light of the first Module::Update, given as bits: sin and cos are the runtime's own.
  const float lx = FromBits(0x3F2CCB24u);  // 45 sin 0.015 = 0.674975
  const float lz = FromBits(0x4233FAD1u);  // 45 cos 0.015 = 44.994938
  scene.terrain.Relight(scene.map.get(), lx, -15.0f, lz);
  EXPECT_EQ(Hex(0xF67D4E23C279128Dull), Hex(scene.VerticesHash()));
  EXPECT_EQ(0x41B0C7FCu, Bits(scene.terrain.HeightAt(0.0f, 0.0f)));
  EXPECT_EQ(0x41B0488Cu, Bits(scene.terrain.HeightAt(1.5f, -0.0f)));
  EXPECT_EQ(0x43150BC5u, Bits(scene.terrain.HeightAt(-123.456f, 321.5f)));
  EXPECT_EQ(0x4087FE4Bu, Bits(scene.terrain.HeightAt(-510.0f, 470.25f)));
}
