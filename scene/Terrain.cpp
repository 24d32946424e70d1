/*
 * Turns a square heightmap into one triangle strip in the host's buffers and draws it. Build has
 * CreateMesh replace the old mesh, adds vertices, then indices, and ends with ComputeNormals,
 * which reads positions back from the host. Index i * W + j steps along x with i and along z with
 * j, an order the height lookup and lighting share.
 */
#include "scene/Terrain.h"

#include <new>
#include <type_traits>

#include "host/Renderer.h"
#include "scene/Vec3.h"

static_assert(std::is_same<int32_t, int>::value, "Texture() hands out the field as int&");

Terrain::Terrain()
    : mesh(nullptr), texture(0), gridWidth(0), gridHeight(0), sizeX(1000.0f), sizeZ(1000.0f) {}

Terrain::~Terrain() {
  if (mesh) delete mesh;
}

namespace {
bool GridFits(int W, int H) { return W == H && W >= Terrain::kMinSide && W <= Terrain::kMaxSide; }
}  // namespace

bool Terrain::CreateMesh(Renderer* renderer, int W, int H) {
  ReleaseMesh();
  gridWidth = 0;
  gridHeight = 0;
  if (!GridFits(W, H)) return false;
  mesh = new (std::nothrow) StripMesh;
  if (!mesh) return false;
  // Each of the W - 1 rows takes 2 * H indices, and each gap between rows 4 more. With W = H = 3
  // that is 12 + 4 = 16, as 2 * 10 - 4 gives; the formula relies on W == H.
  mesh->Create(renderer, W * H, (H - 1) * (2 * W + 4) - 4);
  // Set only once a mesh exists: HeightAt uses mesh without a null test and relies on a zero size
  // to return early.
  gridWidth = W;
  gridHeight = H;
  return true;
}

void Terrain::ReleaseMesh() {
  if (mesh) {
    delete mesh;
    mesh = nullptr;
  }
}

void Terrain::Build(Renderer* renderer, Heightmap* heightmap) {
  if (!heightmap || !heightmap->cells || !GridFits(heightmap->width, heightmap->height)) {
    // Nothing this grid can hold: empty, as after a failed CreateMesh.
    ReleaseMesh();
    gridWidth = 0;
    gridHeight = 0;
    return;
  }
  if (!CreateMesh(renderer, heightmap->width, heightmap->height)) return;
  const int W = gridWidth;
  const int H = gridHeight;
  const float* cells = heightmap->cells;

  for (int i = 0; i < W; ++i) {
    // W / 2 is an integer division: a side of 5 gives -2..2, over 4, so x runs from -500 to 500 at
    // the default size. The minimum side of 2 keeps the divisor above zero.
    const float x = static_cast<float>(i - W / 2) / static_cast<float>(W - 1) * sizeX;
    const float v = static_cast<float>(i) / static_cast<float>(W - 1);
    for (int j = 0; j < H; ++j) {
      const float z = static_cast<float>(j - H / 2) / static_cast<float>(H - 1) * sizeZ;
      const float u = static_cast<float>(j) / static_cast<float>(H - 1);
      const TerrainVertex vertex(x, cells[i * W + j], z, u, v);
      mesh->AddVertex(&vertex);
    }
  }

  // One strip over all rows; rows are joined by degenerate triangles.
  for (int i = 0; i <= W - 2; ++i) {
    // With W = 3 the first row ends in 5 and the join adds 5, 3, 3, 6 before the row's own 3, 6.
    // Four extra indices, an even number, keep the winding of the next row unchanged.
    if (i > 0) {
      mesh->AddStripJoin(static_cast<uint16_t>(i * W), static_cast<uint16_t>(i * W + W));
    }
    mesh->AddIndex(static_cast<uint16_t>(i * W));
    mesh->AddIndex(static_cast<uint16_t>(i * W + W));
    for (int k = 1; k <= H - 1; ++k) {
      mesh->AddIndex(static_cast<uint16_t>(i * W + k));
      mesh->AddIndex(static_cast<uint16_t>(i * W + W + k));
    }
  }

  ComputeNormals();
}

void Terrain::ComputeNormals() {
  if (!mesh) return;
  // Scratch in static storage, overwritten by every read.
  static TerrainVertex centre;
  static TerrainVertex p;
  static TerrainVertex q;
  static TerrainVertex r;
  static TerrainVertex s;
  const int W = gridWidth;
  const int H = gridHeight;
  // Border vertices lack a neighbour on some side, so they keep the zero normal from Build; a side
  // of 2 has no inner vertex at all.
  for (int j = 1; j <= W - 2; ++j) {
    for (int i = 1; i <= H - 2; ++i) {
      const int c = i * W + j;
      // A vertex whose record or neighbours the host cannot give keeps its normal.
      if (!mesh->GetVertex(c, &centre)) continue;
      if (!mesh->GetVertex(c - 1, &p) || !mesh->GetVertex(c - W, &q) ||
          !mesh->GetVertex(c + 1, &r) || !mesh->GetVertex(c + W, &s)) {
        continue;
      }
      const Vec3 P(p.x, p.y, p.z);
      const Vec3 Q(q.x, q.y, q.z);
      const Vec3 R(r.x, r.y, r.z);
      const Vec3 S(s.x, s.y, s.z);
      // The four products go once round the neighbours and sum to Cross(P - R, Q - S), so absolute
      // positions serve as well as offsets from the centre. On Build's regular grid the y part is
      // positive, which keeps the length above zero for Normalized.
      Vec3 n(0.0f, 0.0f, 0.0f);
      n += Cross(P, Q);
      n += Cross(Q, R);
      n += Cross(R, S);
      n += Cross(S, P);
      const Vec3 unit = Normalized(n);
      centre.nx = unit.x;
      centre.ny = unit.y;
      centre.nz = unit.z;
      // Only the normal changes, and neighbours are read for position alone, so the visiting order
      // does not matter.
      mesh->SetVertex(c, &centre);
    }
  }
}

void Terrain::Render(Renderer* renderer) {
  if (texture != 0 && renderer) renderer->SetTexture(texture, 0);
  if (mesh) mesh->Draw();
}

int& Terrain::Texture() { return texture; }
