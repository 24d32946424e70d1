// An independent, straightforward copy of Terrain::Relight's arithmetic over a
// contiguous array of vertices, with no host calls: the check for tests and the floor for the
// benchmark. Same operations in the same order, so the same colours bit for bit.
#pragma once

#include "scene/Vertices.h"

namespace support {

// The terrain's height query over vertices[i * side + j]; 0 off the grid.
float ReferenceHeightAt(const TerrainVertex* vertices, int side, float size, float a, float b);

// Sets every vertex's diffuse colour as Terrain::Relight does for a square grid of the
// given side spanning size by size world units.
void ReferenceRelight(TerrainVertex* vertices, int side, float size, float lx, float ly, float lz);

}  // namespace support
