// Pixels in memory: frames read back from the device and the texture file's levels.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Image {
  int width = 0;
  int height = 0;
  int channels = 0;             // 3: r, g, b; 4: r, g, b, a
  std::vector<uint8_t> pixels;  // top row first
};

// Reads a picture file (BMP, PNG) into RGBA. False, with the reason, for a file that is
// missing, no picture, without pixels or cut short.
bool ReadImageFile(const std::string& path, Image* image, std::string* error);

// False, with the reason, unless the whole file was written.
bool WritePng(const std::string& path, const Image& image, std::string* error);

// Half the size in each direction (at least 1), each pixel the mean of the 2 by 2 block
// above it: the next level of a texture's mip chain.
Image HalfSize(const Image& image);
