#include "scene/HeightmapGenerator.h"

#include <cstdlib>
#include <new>
#include <type_traits>

// Trivially destructible, so the static object registers no exit-time destructor.
static_assert(std::is_trivially_destructible<HeightmapGenerator>::value,
              "the generator is never destroyed");

HeightmapGenerator heightmapGenerator;

Heightmap* HeightmapGenerator::Create() { return Generate(); }

Heightmap* HeightmapGenerator::Generate(int width, int height, int hills, float minRadius,
                                        float maxRadius) {
  Heightmap* map = new (std::nothrow) Heightmap(width, height);
  if (!map) return nullptr;
  AddRandomHills(map, hills, minRadius, maxRadius);
  return map;
}

Heightmap* HeightmapGenerator::Generate(int width, int height) {
  return Generate(width, height, 125, 2.0f, 12.0f);
}

Heightmap* HeightmapGenerator::Generate() { return Generate(50, 50, 125, 2.0f, 12.0f); }

void HeightmapGenerator::AddRandomHills(Heightmap* map, int hills, float minRadius,
                                        float maxRadius) {
  // An empty map has no cell to draw for (and a zero width to divide by).
  if (!map || !map->cells || map->width <= 0 || map->height <= 0) return;
  const int width = map->width;
  const int height = map->height;
  for (int n = 0; n < hills; ++n) {
    const int r1 = std::rand();
    const int cell = static_cast<int>(static_cast<float>(r1) / 32767.0f *
                                      static_cast<float>(width) * static_cast<float>(height));
    const int r2 = std::rand();
    const float radius = minRadius + (static_cast<float>(r2) / 32767.0f) * (maxRadius - minRadius);
    // The quotient is the column coordinate, the remainder the row coordinate.
    const float cx = static_cast<float>(cell / width);
    const float cy = static_cast<float>(cell % width);
    AddHill(map, cx, cy, 1.0f, radius);
  }
}

void HeightmapGenerator::AddHill(Heightmap* map, float cx, float cy, float h, float radius) {
  if (!map || !map->cells) return;
  float* cells = map->cells;
  const float width = static_cast<float>(map->width);
  const float height = static_cast<float>(map->height);
  const float r2 = radius * radius;
  // The float counters are exact: a map has at most 2^24 cells.
  for (float y = 0.0f; y < height; y += 1.0f) {
    const float dy = y - cy;
    const float dy2 = dy * dy;
    for (float x = 0.0f; x < width; x += 1.0f) {
      const float dx = x - cx;
      const float d2 = dx * dx + dy2;
      const float v = (r2 - d2) * h;
      if (v > 0.0f) {
        const int index = static_cast<int>(width * y + x);
        cells[index] = v + cells[index];
      }
    }
  }
}
