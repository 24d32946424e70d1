// A width by height grid of 32-bit heights, row-major: cell (x, y) is cells[x + y * width].
#pragma once

#include <cstdint>

class Heightmap {
 public:
  // A size that is not positive, too large (see kMaxCells) or whose cells cannot be
  // allocated gives an empty map: cells null, width and height 0. Every operation works on it.
  Heightmap(int width, int height);
  virtual ~Heightmap();

  void Square();
  // Maps the cells onto 0..1; a flat map (all cells equal) becomes all 0.0.
  void Normalize();
  void Scale(float factor);

  float* cells;
  int32_t width;
  int32_t height;

  // Below 2^24 cells every float index and counter of the generator is exact.
  static constexpr int32_t kMaxCells = 1 << 24;

 private:
  Heightmap(const Heightmap&) = delete;
  Heightmap& operator=(const Heightmap&) = delete;
};
