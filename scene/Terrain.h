// The landscape: a square grid of vertices, one per heightmap cell, drawn as one indexed
// triangle strip from the host's buffers, lit per vertex with shadows.
#pragma once

#include <cstdint>

#include "scene/Heightmap.h"
#include "scene/Meshes.h"

class Renderer;

class Terrain {
 public:
  // The grid's side, in vertices: 16-bit indices allow at most 256.
  static constexpr int kMinSide = 2;
  static constexpr int kMaxSide = 256;
  // A sample loop that has not left the terrain after this many steps stops there: only a
  // light vector with a horizontal part too small to cross the terrain gets that far.
  static constexpr int kMaxMarchSteps = 4096;

  Terrain();
  virtual ~Terrain();
  virtual void Render(Renderer* renderer);

  // Releases the old mesh, makes a new one for W by H vertices. False when the mesh cannot be
  // allocated or the grid is not square with a side of 2 to 256: the terrain is then empty.
  bool CreateMesh(Renderer* renderer, int W, int H);
  void ReleaseMesh();
  // A heightmap the grid cannot hold (see CreateMesh) leaves the terrain empty.
  void Build(Renderer* renderer, Heightmap* heightmap);
  void ComputeNormals();
  int& Texture();

  // Lighting and the height query: TerrainLighting.cpp.
  float HeightAt(float a, float b);
  void Relight(Heightmap* heightmap, float lx, float ly, float lz);

  StripMesh* mesh;
  int32_t texture;
  int32_t gridWidth;
  int32_t gridHeight;
  float sizeX;
  float sizeZ;

 private:
  Terrain(const Terrain&) = delete;
  Terrain& operator=(const Terrain&) = delete;
};
