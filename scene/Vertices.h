// The two vertex records, laid out in Direct3D's flexible vertex format: the host hands them
// to the device as they are, so sizes and offsets are part of the interface.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

// D3DFVF_XYZ | D3DFVF_TEX1
struct BoxVertex {
  BoxVertex(float x, float y, float z, float u, float v) : x(x), y(y), z(z), u(u), v(v) {}

  float x;
  float y;
  float z;
  float u;
  float v;
};

// D3DFVF_XYZ | D3DFVF_NORMAL | D3DFVF_DIFFUSE | D3DFVF_TEX1
struct TerrainVertex {
  // Sets no field: scratch records in static storage are overwritten by every read.
  TerrainVertex() = default;
  TerrainVertex(float x, float y, float z, float u, float v)
      : x(x), y(y), z(z), nx(0.0f), ny(0.0f), nz(0.0f), diffuse(0xFFFFFFFFu), u(u), v(v) {}

  float x;
  float y;
  float z;
  float nx;
  float ny;
  float nz;
  uint32_t diffuse;  // ARGB: alpha in bits 24-31, blue in 0-7
  float u;
  float v;
};

static_assert(sizeof(BoxVertex) == 20, "BoxVertex is 20 bytes");
static_assert(offsetof(BoxVertex, x) == 0 && offsetof(BoxVertex, y) == 4 &&
                  offsetof(BoxVertex, z) == 8 && offsetof(BoxVertex, u) == 12 &&
                  offsetof(BoxVertex, v) == 16,
              "BoxVertex layout");
static_assert(sizeof(TerrainVertex) == 36, "TerrainVertex is 36 bytes");
static_assert(offsetof(TerrainVertex, x) == 0 && offsetof(TerrainVertex, y) == 4 &&
                  offsetof(TerrainVertex, z) == 8 && offsetof(TerrainVertex, nx) == 12 &&
                  offsetof(TerrainVertex, ny) == 16 && offsetof(TerrainVertex, nz) == 20 &&
                  offsetof(TerrainVertex, diffuse) == 24 && offsetof(TerrainVertex, u) == 28 &&
                  offsetof(TerrainVertex, v) == 32,
              "TerrainVertex layout");
static_assert(std::is_standard_layout<BoxVertex>::value &&
                  std::is_trivially_copyable<BoxVertex>::value,
              "BoxVertex is a plain record");
static_assert(std::is_standard_layout<TerrainVertex>::value &&
                  std::is_trivially_copyable<TerrainVertex>::value &&
                  std::is_trivially_default_constructible<TerrainVertex>::value &&
                  std::is_trivially_destructible<TerrainVertex>::value,
              "TerrainVertex is a plain record; static scratch needs no construction or exit-time "
              "destruction");

// What the stores tell the host about each record type.
template <class Vertex>
struct VertexTraits;

template <>
struct VertexTraits<BoxVertex> {
  static constexpr unsigned kFormatFlags = 0x102;
};

template <>
struct VertexTraits<TerrainVertex> {
  static constexpr unsigned kFormatFlags = 0x152;
};
