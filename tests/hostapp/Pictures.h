// Reading frames the way a person looks at them: colours of pixels, regions, differences.
#pragma once

#include <cstdint>
#include <cstdlib>

#include "hostapp/Image.h"

struct Rgb {
  int r, g, b;
};

// Direct3D's ARGB word, as the picture shows it.
inline Rgb FromArgb(uint32_t argb) {
  return Rgb{static_cast<int>((argb >> 16) & 0xFF), static_cast<int>((argb >> 8) & 0xFF),
             static_cast<int>(argb & 0xFF)};
}

inline Rgb PixelAt(const Image& image, int x, int y) {
  const uint8_t* p = &image.pixels[(static_cast<size_t>(y) * image.width + x) * image.channels];
  return Rgb{p[0], p[1], p[2]};
}

inline bool Near(Rgb a, Rgb b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

inline int Luminance(Rgb c) { return (c.r * 30 + c.g * 59 + c.b * 11) / 100; }

// A rectangle of whole pixels, left and top included, right and bottom excluded.
struct PixelBox {
  int left, top, right, bottom;
};

// Pixels of the box (clipped to the image) whose colour is not within tolerance of the one
// expected.
inline int CountOff(const Image& image, PixelBox box, Rgb expected, int tolerance) {
  int off = 0;
  for (int y = box.top < 0 ? 0 : box.top; y < box.bottom && y < image.height; ++y)
    for (int x = box.left < 0 ? 0 : box.left; x < box.right && x < image.width; ++x)
      if (!Near(PixelAt(image, x, y), expected, tolerance)) ++off;
  return off;
}
