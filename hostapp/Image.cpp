#include "hostapp/Image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>

bool ReadImageFile(const std::string& path, Image* image, std::string* error) {
  int width = 0;
  int height = 0;
  int fileChannels = 0;
  unsigned char* data = stbi_load(path.c_str(), &width, &height, &fileChannels, 4);
  if (!data) {
    *error = stbi_failure_reason() ? stbi_failure_reason() : "unreadable";
    return false;
  }
  image->width = width;
  image->height = height;
  image->channels = 4;
  image->pixels.assign(data, data + static_cast<size_t>(width) * height * 4);
  stbi_image_free(data);
  return true;
}

bool WritePng(const std::string& path, const Image& image) {
  return stbi_write_png(path.c_str(), image.width, image.height, image.channels,
                        image.pixels.data(), image.width * image.channels) != 0;
}

Image HalfSize(const Image& image) {
  Image half;
  half.width = std::max(1, image.width / 2);
  half.height = std::max(1, image.height / 2);
  half.channels = image.channels;
  half.pixels.resize(static_cast<size_t>(half.width) * half.height * half.channels);
  const int n = image.channels;
  auto at = [&](int x, int y, int c) {
    x = std::min(x, image.width - 1);
    y = std::min(y, image.height - 1);
    return static_cast<int>(image.pixels[(static_cast<size_t>(y) * image.width + x) * n + c]);
  };
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) {
      for (int c = 0; c < n; ++c) {
        int sum = at(2 * x, 2 * y, c) + at(2 * x + 1, 2 * y, c) + at(2 * x, 2 * y + 1, c) +
                  at(2 * x + 1, 2 * y + 1, c);
        half.pixels[(static_cast<size_t>(y) * half.width + x) * n + c] =
            static_cast<uint8_t>((sum + 2) / 4);
      }
    }
  }
  return half;
}
