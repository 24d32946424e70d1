/*
 * Computes terrain shading with shadows on a plain vertex array. ReferenceRelight walks from each
 * vertex against the light vector and asks ReferenceHeightAt for the ground height at every step.
 * Ground above the walk darkens the vertex, and the normal then sets the final grey. Only diffuse
 * is written, so the order of vertices doesn't matter.
 */
#include "tests/support/ReferenceLighting.h"

#include <cmath>
#include <cstdint>

namespace support {

float ReferenceHeightAt(const TerrainVertex* vertices, int side, float size, float a, float b) {
  const float fc = ((size / 2.0f + a) / size) * static_cast<float>(side);
  const float fr = ((size / 2.0f + b) / size) * static_cast<float>(side);
  // The negated form also rejects NaN. The upper bound keeps c + 1 inside the row; values between
  // -1 and 0 truncate to cell 0 and extrapolate from it.
  if (!(fc > -1.0f && fc < static_cast<float>(side - 1))) return 0.0f;
  if (!(fr > -1.0f && fr < static_cast<float>(side - 1))) return 0.0f;
  const int c = static_cast<int>(fc);
  const int r = static_cast<int>(fr);
  const float ay = vertices[r * side + c + 1].y;
  const float by = vertices[r * side + c].y;
  const float cy = vertices[(r + 1) * side + c + 1].y;
  const float dy = vertices[(r + 1) * side + c].y;
  const float top = (fc - static_cast<float>(c)) * ay + (static_cast<float>(c + 1) - fc) * by;
  const float bottom = (fc - static_cast<float>(c)) * cy + (static_cast<float>(c + 1) - fc) * dy;
  return (fr - static_cast<float>(r)) * bottom + (static_cast<float>(r + 1) - fr) * top;
}

void ReferenceRelight(TerrainVertex* vertices, int side, float size, float lx, float ly, float lz) {
  const float len = std::sqrt(lx * lx + ly * ly + lz * lz);
  const float ux = lx / len;
  const float uy = ly / len;
  const float uz = lz / len;
  const float half = size / 2.0f;
  for (int k = 0; k < side * side; ++k) {
    TerrainVertex& v = vertices[k];
    float x = v.x;
    float y = v.y;
    float z = v.z;
    float f = 1.0f;
    // Only x and z end the walk, so lx or lz must be nonzero.
    for (;;) {
      x = x - lx;
      y = y - ly;
      z = z - lz;
      if (x > half || x < -half || z > half || z < -half) break;
      // z selects the column and x the row.
      const float h = ReferenceHeightAt(vertices, side, size, z, x);
      if (h > y) {
        const float t = y / h;
        // With y = 1 and h = 2, t is 0.5 and s about 0.417; the smallest s wins.
        const float s = (t + 2.0f) / 3.0f * t;
        if (s < f) f = s;
      }
    }
    const float d = v.nx * ux + v.ny * uy + v.nz * uz;
    const double L = d > 0.0f
                         ? static_cast<double>(f) * 0.25 * 255.0
                         : (static_cast<double>(-d) * 0.75 + 0.25) * static_cast<double>(f) * 255.0;
    const uint32_t g = static_cast<uint32_t>(static_cast<int>(L));
    // Repeats the grey in all four bytes: 63 becomes 0x3F3F3F3F.
    v.diffuse = g * 0x01010101u;
  }
}

}  // namespace support
