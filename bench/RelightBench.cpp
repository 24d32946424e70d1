// Terrain::Relight over the plain in-memory host, and its floor: the same lighting over a
// contiguous array of vertices, with no host calls (support::ReferenceRelight).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "scene/Heightmap.h"
#include "scene/HeightmapGenerator.h"
#include "scene/Terrain.h"
#include "tests/support/MemoryRenderer.h"
#include "tests/support/ReferenceLighting.h"

namespace {

// Eight positions of the circling light of Module::Update, (45 sin t, -15, 45 cos t).
struct Light {
  float x, y, z;
};

std::vector<Light> CirclingLights() {
  std::vector<Light> lights;
  for (int k = 0; k < 8; ++k) {
    const float t = 0.3f + 0.785398f * static_cast<float>(k);
    lights.push_back({45.0f * std::sin(t), -15.0f, 45.0f * std::cos(t)});
  }
  return lights;
}

// The module's start-up terrain, with hills as dense as on its 50 by 50 map.
struct Scene {
  explicit Scene(int side) {
    const float scale = static_cast<float>(side) / 50.0f;
    std::srand(1);
    map.reset(heightmapGenerator.Generate(side, side, static_cast<int>(125 * scale * scale),
                                          2.0f * scale, 12.0f * scale));
    map->Square();
    map->Normalize();
    map->Scale(250.0f);
    terrain.Build(&renderer, map.get());
  }
  TerrainVertex* Vertices() {
    return reinterpret_cast<TerrainVertex*>(renderer.lastVertexBuffer->Data());
  }

  support::MemoryRenderer renderer;
  std::unique_ptr<Heightmap> map;
  Terrain terrain;
};

void BM_Relight(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  Scene scene(side);
  const std::vector<Light> lights = CirclingLights();
  // The floor must do the same work: check that it gives the same colours.
  std::vector<TerrainVertex> copy(scene.Vertices(), scene.Vertices() + side * side);
  support::ReferenceRelight(copy.data(), side, 1000.0f, lights[0].x, lights[0].y, lights[0].z);
  scene.terrain.Relight(scene.map.get(), lights[0].x, lights[0].y, lights[0].z);
  for (int k = 0; k < side * side; ++k) {
    if (copy[k].diffuse != scene.Vertices()[k].diffuse) {
      state.SkipWithError("Relight and the reference disagree");
      return;
    }
  }
  size_t n = 0;
  for (auto _ : state) {
    const Light& l = lights[n++ % lights.size()];
    scene.terrain.Relight(scene.map.get(), l.x, l.y, l.z);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * side * side);
}

void BM_RelightReference(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  Scene scene(side);
  const std::vector<Light> lights = CirclingLights();
  std::vector<TerrainVertex> vertices(scene.Vertices(), scene.Vertices() + side * side);
  size_t n = 0;
  for (auto _ : state) {
    const Light& l = lights[n++ % lights.size()];
    support::ReferenceRelight(vertices.data(), side, 1000.0f, l.x, l.y, l.z);
    benchmark::DoNotOptimize(vertices.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * side * side);
}

}  // namespace

BENCHMARK(BM_Relight)->Arg(16)->Arg(32)->Arg(64)->Arg(128)->Arg(256)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RelightReference)
    ->Arg(16)
    ->Arg(32)
    ->Arg(64)
    ->Arg(128)
    ->Arg(256)
    ->Unit(benchmark::kMicrosecond);
