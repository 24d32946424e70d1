// Helpers of the scene tests.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "scene/Heightmap.h"
#include "scene/Vertices.h"

namespace scene_testing {

// The Windows runtime's rand rule, worked out here by hand: the draws a seed must give.
class Lcg {
 public:
  explicit Lcg(uint32_t seed) : state(seed) {}
  int Next() {
    state = state * 214013u + 2531011u;
    return static_cast<int>((state >> 16) & 0x7FFFu);
  }

 private:
  uint32_t state;
};

// The seed whose first draw makes the LCG state equal to `state`.
uint32_t SeedGivingState(uint32_t state);

// Makes the next nothrow allocations of single objects or of arrays fail.
extern bool failObjectAllocations;
extern bool failArrayAllocations;

// A W by H heightmap whose cell (column x = j, row y = i) is value(i, j), so that the
// terrain's vertex (i, j) gets value(i, j).
template <class F>
Heightmap* MakeHeightmap(int width, int height, F value) {
  Heightmap* map = new Heightmap(width, height);
  for (int i = 0; i < height; ++i) {
    for (int j = 0; j < width; ++j) map->cells[i * width + j] = value(i, j);
  }
  return map;
}

inline uint64_t Fnv1a(const void* data, size_t size, uint64_t hash = 14695981039346656037ull) {
  const unsigned char* bytes = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < size; ++i) {
    hash ^= bytes[i];
    hash *= 1099511628211ull;
  }
  return hash;
}

inline uint32_t Bits(float value) {
  uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

inline float FromBits(uint32_t bits) {
  float value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// The grey level of an unshadowed vertex (f = 1) under unit vector u, rounded as Relight rounds.
inline uint32_t UnshadowedDiffuse(const TerrainVertex& v, float ux, float uy, float uz) {
  const float d = v.nx * ux + v.ny * uy + v.nz * uz;
  const double L = d > 0.0f ? 1.0 * 0.25 * 255.0 : (static_cast<double>(-d) * 0.75 + 0.25) * 255.0;
  return static_cast<uint32_t>(static_cast<int>(L)) * 0x01010101u;
}

}  // namespace scene_testing
