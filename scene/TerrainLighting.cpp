// Terrain::HeightAt and Terrain::Relight. Every step is in 32-bit floats except
// the grey level, which is in double: the same sequence of roundings on both builds.
#include <cmath>

#include "scene/Terrain.h"

float Terrain::HeightAt(float a, float b) {
  // Scratch in static storage, overwritten by every call.
  static TerrainVertex A;
  static TerrainVertex B;
  static TerrainVertex C;
  static TerrainVertex D;
  const float fc = ((sizeX / 2.0f + a) / sizeX) * static_cast<float>(gridWidth);
  const float fr = ((sizeZ / 2.0f + b) / sizeZ) * static_cast<float>(gridHeight);
  // c = trunc(fc) and c + 1 both lie in 0..W-1 exactly when -1 < fc < W-1; testing the float
  // first keeps the conversion defined for any a, b (NaN and far-off points included).
  if (!(fc > -1.0f && fc < static_cast<float>(gridWidth - 1))) return 0.0f;
  if (!(fr > -1.0f && fr < static_cast<float>(gridHeight - 1))) return 0.0f;
  const int c = static_cast<int>(fc);
  const int r = static_cast<int>(fr);
  const int c1 = c + 1;
  const int r1 = r + 1;
  const int W = gridWidth;
  // A vertex the host cannot give makes the point count as off the grid.
  if (!mesh->GetVertex(r * W + c1, &A) || !mesh->GetVertex(r * W + c, &B) ||
      !mesh->GetVertex(r1 * W + c1, &C) || !mesh->GetVertex(r1 * W + c, &D)) {
    return 0.0f;
  }
  const float wc1 = fc - static_cast<float>(c);
  const float wc = static_cast<float>(c1) - fc;
  const float top = wc1 * A.y + wc * B.y;
  const float bottom = wc1 * C.y + wc * D.y;
  return (fr - static_cast<float>(r)) * bottom + (static_cast<float>(r1) - fr) * top;
}

void Terrain::Relight(Heightmap*, float lx, float ly, float lz) {
  // Scratch in static storage: the ray point as read, and the vertex written back.
  static TerrainVertex R;
  static TerrainVertex O;
  if (!mesh) return;
  const float len = std::sqrt(lx * lx + ly * ly + lz * lz);
  float ux = 0.0f;
  float uy = 0.0f;
  float uz = 0.0f;
  if (len > 0.0f) {  // the zero vector lights by the ambient term alone
    ux = lx / len;
    uy = ly / len;
    uz = lz / len;
  }
  // Without a horizontal part the ray would never leave the terrain: no shadow test.
  const bool marches = lx != 0.0f || lz != 0.0f;
  const float halfX = sizeX / 2.0f;
  const float halfZ = sizeZ / 2.0f;
  const int W = gridWidth;
  const int H = gridHeight;
  for (int i = 0; i < W; ++i) {
    for (int j = 0; j < H; ++j) {
      const int k = i * W + j;
      if (!mesh->GetVertex(k, &R)) continue;  // nothing to light
      O = R;
      float f = 1.0f;
      if (marches) {
        // The first sample lies one whole light vector from the vertex.
        float x = R.x;
        float y = R.y;
        float z = R.z;
        for (int step = 0; step < kMaxMarchSteps; ++step) {
          x = x - lx;
          y = y - ly;
          z = z - lz;
          if (x > halfX || x < -halfX || z > halfZ || z < -halfZ) break;
          const float h = HeightAt(z, x);
          if (h > y) {
            const float t = y / h;
            const float s = (t + 2.0f) / 3.0f * t;
            if (s < f) f = s;
          }
        }
      }
      const float d = O.nx * ux + O.ny * uy + O.nz * uz;
      double L;
      if (d > 0.0f) {
        L = static_cast<double>(f) * 0.25 * 255.0;
      } else {
        L = (static_cast<double>(-d) * 0.75 + 0.25) * static_cast<double>(f) * 255.0;
      }
      // Truncation toward zero; within 0..255 for the system's vectors and heights. Outside
      // that (light from below, odd normals) the level is held to 0..255, which also keeps
      // the conversion defined.
      uint32_t g = 0;
      if (L >= 255.0) {
        g = 255;
      } else if (L > 0.0) {
        g = static_cast<uint32_t>(static_cast<int>(L));
      }
      O.diffuse = g * 0x01010101u;
      mesh->SetVertex(k, &O);
    }
  }
}
