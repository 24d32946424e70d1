// Terrain::HeightAt and Terrain::Relight. Every step is in 32-bit floats except
// the grey level, which is in double: the same sequence of roundings on both builds.
#include <cmath>

#include "scene/Terrain.h"

// Not inlined: inside the march, saving registers around the four host calls costs a quarter more.
[[gnu::noinline]] float Terrain::HeightAt(float a, float b) {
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
  StripMesh& vertices = *mesh;  // loaded once, not again after each host call
  // A vertex the host cannot give makes the point count as off the grid.
  if (!vertices.GetVertex(r * W + c1, &A) || !vertices.GetVertex(r * W + c, &B) ||
      !vertices.GetVertex(r1 * W + c1, &C) || !vertices.GetVertex(r1 * W + c, &D)) {
    return 0.0f;
  }
  const float wc1 = fc - static_cast<float>(c);
  const float wc = static_cast<float>(c1) - fc;
  const float top = wc1 * A.y + wc * B.y;
  const float bottom = wc1 * C.y + wc * D.y;
  return (fr - static_cast<float>(r)) * bottom + (static_cast<float>(r1) - fr) * top;
}

namespace {

// Marches the ray point R from its vertex toward the light: 1 where no sample lies under the
// ground, and the nearer 0 the deeper the deepest one lies.
float ShadowFactor(Terrain& terrain, TerrainVertex& R, float lx, float ly, float lz) {
  // Without a horizontal part the ray would never leave the terrain: no shadow test.
  if (lx == 0.0f && lz == 0.0f) return 1.0f;
  const float halfX = terrain.sizeX / 2.0f;
  const float halfZ = terrain.sizeZ / 2.0f;
  float f = 1.0f;
  for (int step = 0; step < Terrain::kMaxMarchSteps; ++step) {
    // The first sample lies one whole light vector from the vertex.
    R.x = R.x - lx;
    R.y = R.y - ly;
    R.z = R.z - lz;
    if (std::fabs(R.x) > halfX || std::fabs(R.z) > halfZ) break;
    const float h = terrain.HeightAt(R.z, R.x);
    if (h > R.y) {
      const float t = R.y / h;
      const float s = (t + 2.0f) / 3.0f * t;
      if (s < f) f = s;
    }
  }
  return f;
}

// An ambient quarter and a diffuse three quarters, both darkened by the shadow factor f; d is
// the normal's part along the light.
uint32_t GreyLevel(float d, float f) {
  const double L = d > 0.0f
                       ? static_cast<double>(f) * 0.25 * 255.0
                       : (static_cast<double>(-d) * 0.75 + 0.25) * static_cast<double>(f) * 255.0;
  // Light from below or an odd normal can leave 0..255; holding it keeps the conversion defined.
  if (L >= 255.0) return 255;
  return L > 0.0 ? static_cast<uint32_t>(static_cast<int>(L)) : 0;
}

}  // namespace

void Terrain::Relight(Heightmap*, float lx, float ly, float lz) {
  // Scratch in static storage: the ray point, and the vertex written back.
  static TerrainVertex R;
  static TerrainVertex O;
  if (!mesh) return;
  // The zero vector lights by the ambient term alone.
  const float len = std::sqrt(lx * lx + ly * ly + lz * lz);
  const float ux = len > 0.0f ? lx / len : 0.0f;
  const float uy = len > 0.0f ? ly / len : 0.0f;
  const float uz = len > 0.0f ? lz / len : 0.0f;
  for (int i = 0; i < gridWidth; ++i) {
    for (int j = 0; j < gridHeight; ++j) {
      const int k = i * gridWidth + j;
      if (!mesh->GetVertex(k, &R)) continue;  // nothing to light
      O = R;
      const float f = ShadowFactor(*this, R, lx, ly, lz);
      O.diffuse = GreyLevel(O.nx * ux + O.ny * uy + O.nz * uz, f) * 0x01010101u;
      mesh->SetVertex(k, &O);
    }
  }
}
