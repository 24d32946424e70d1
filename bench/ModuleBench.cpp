// Module::Update on the start-up scene with the plain in-memory host, and its floor: the
// frame's lighting over a contiguous array of the same vertices, with no host calls.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "host/Host.h"
#include "module/Module.h"
#include "module/SceneState.h"
#include "scene/Terrain.h"
#include "tests/support/MemoryRenderer.h"
#include "tests/support/ReferenceLighting.h"

namespace {

// One module for the whole run, flying forward and turning: a library load serves one Init.
// Its log has no file name, so frames write nothing anywhere.
struct RunningModule {
  RunningModule() {
    module.host = &host;
    module.Init(&renderer);
    module.OnKeyDown(VK_UP);
    module.OnKeyDown(VK_LEFT);
  }
  ~RunningModule() { module.Release(); }

  Host host;
  support::MemoryRenderer renderer;
  Module module;
};

RunningModule& Running() {
  static RunningModule running;
  return running;
}

// The shadows' cost depends on where the light stands, so both sides run the same light
// positions: one whole circle from t = 0, at 0.015 a frame.
constexpr int kFramesPerCircle = 419;

void BM_Update(benchmark::State& state) {
  RunningModule& running = Running();
  lightTime = 0.0f;
  uint32_t frame = 0;
  for (auto _ : state) {
    running.module.Update(frame++, &running.renderer);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * 2500);
}

void BM_UpdateReference(benchmark::State& state) {
  Running();
  auto* buffer = static_cast<support::MemoryVertexBuffer*>(sceneTerrain->mesh->vertexBuffer);
  const TerrainVertex* terrain = reinterpret_cast<const TerrainVertex*>(buffer->Data());
  std::vector<TerrainVertex> vertices(terrain, terrain + 2500);
  float t = 0.0f;
  for (auto _ : state) {
    t = t + 0.015f;
    support::ReferenceRelight(vertices.data(), 50, 1000.0f, 45.0f * std::sin(t), -15.0f,
                              45.0f * std::cos(t));
    benchmark::DoNotOptimize(vertices.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * 2500);
}

}  // namespace

BENCHMARK(BM_Update)->Arg(50)->Iterations(kFramesPerCircle)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UpdateReference)->Arg(50)->Iterations(kFramesPerCircle)->Unit(benchmark::kMicrosecond);
