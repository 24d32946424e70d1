/*
 * Allocates a zero-filled height grid and reshapes its heights in place. The constructor sets
 * width and height only once cells exists, so the loops over width * height skip an empty map
 * without a null test.
 */
#include "scene/Heightmap.h"

#include <new>

Heightmap::Heightmap(int width, int height) : cells(nullptr), width(0), height(0) {
  if (width <= 0 || height <= 0) return;
  // Multiplied in 64 bits, since 65536 by 65536 would overflow an int; past this test the plain
  // int products fit.
  if (static_cast<int64_t>(width) * height > kMaxCells) return;
  const int32_t count = width * height;
  float* array = new (std::nothrow) float[count];
  if (!array) return;
  for (int32_t i = 0; i < count; ++i) array[i] = 0.0f;
  cells = array;
  this->width = width;
  this->height = height;
}

Heightmap::~Heightmap() { delete[] cells; }

void Heightmap::Square() {
  const int32_t count = width * height;
  for (int32_t i = 0; i < count; ++i) cells[i] = cells[i] * cells[i];
}

void Heightmap::Normalize() {
  const int32_t count = width * height;
  if (count <= 0) return;
  float min = cells[0];
  float max = cells[0];
  for (int32_t i = 0; i < count; ++i) {
    if (cells[i] < min) min = cells[i];
    if (cells[i] > max) max = cells[i];
  }
  const float range = max - min;
  if (range == 0.0f) {
    // A flat map: the division would give NaN everywhere; its lowest level is 0.
    for (int32_t i = 0; i < count; ++i) cells[i] = 0.0f;
    return;
  }
  for (int32_t i = 0; i < count; ++i) {
    // Heights 2, 4, 6 become 0, 2, 4, then 0, 0.5, 1 over the range 4.
    cells[i] = cells[i] - min;
    cells[i] = cells[i] / range;
  }
}

void Heightmap::Scale(float factor) {
  const int32_t count = width * height;
  for (int32_t i = 0; i < count; ++i) cells[i] = factor * cells[i];
}
