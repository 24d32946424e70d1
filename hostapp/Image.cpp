/*
 * Reads pictures into RGBA, writes them as PNG and halves them for mip levels. Decoding and
 * encoding are left to stb, but the file access runs through callbacks here, so that a file cut
 * short or a failed write is noticed. ReadImageFile fills the caller's Image only after every
 * check has passed.
 */
#include "hostapp/Image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// stb decodes a file that ends early as if zeros followed, so we watch its reads.
struct WatchedFile {
  std::FILE* file;
  bool readPastEnd;

  static int Read(void* self, char* data, int size) {
    auto* watched = static_cast<WatchedFile*>(self);
    const size_t got = std::fread(data, 1, static_cast<size_t>(size), watched->file);
    // A short read is normal for the last block of a file. Only a read that brings nothing shows
    // that the decoder wanted more than there was.
    if (got == 0) watched->readPastEnd = true;
    return static_cast<int>(got);
  }
  static void Skip(void* self, int bytes) {
    // A seek beyond the end succeeds; it is the next read that comes back empty and sets
    // readPastEnd.
    std::fseek(static_cast<WatchedFile*>(self)->file, bytes, SEEK_CUR);
  }
  static int AtEnd(void* self) { return std::feof(static_cast<WatchedFile*>(self)->file); }
};

bool Refuse(std::string* error, const char* reason) {
  *error = reason ? reason : "unreadable";
  return false;
}

}  // namespace

bool ReadImageFile(const std::string& path, Image* image, std::string* error) {
  WatchedFile watched{std::fopen(path.c_str(), "rb"), false};
  if (!watched.file) return Refuse(error, std::strerror(errno));
  const stbi_io_callbacks reader{WatchedFile::Read, WatchedFile::Skip, WatchedFile::AtEnd};
  int width = 0;
  int height = 0;
  int fileChannels = 0;
  // The 4 asks for RGBA whatever the file holds, so the size below uses 4 and not fileChannels.
  // The unique_ptr frees stb's buffer on the refusals too.
  const std::unique_ptr<stbi_uc, void (*)(void*)> data(
      stbi_load_from_callbacks(&reader, &watched, &width, &height, &fileChannels, 4),
      stbi_image_free);
  std::fclose(watched.file);
  if (!data) return Refuse(error, stbi_failure_reason());
  if (width <= 0 || height <= 0) return Refuse(error, "the picture has no pixels");
  if (watched.readPastEnd) return Refuse(error, "the file is cut short");
  image->width = width;
  image->height = height;
  image->channels = 4;
  image->pixels.assign(data.get(), data.get() + static_cast<size_t>(width) * height * 4);
  return true;
}

// Through a file of our own: stb's does not look at the results of its writes.
bool WritePng(const std::string& path, const Image& image, std::string* error) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return Refuse(error, std::strerror(errno));
  // A failed fwrite is not reported here; it sets the stream's error flag, which ferror reads once
  // encoding is done.
  const auto write = [](void* to, void* data, int size) {
    std::fwrite(data, 1, static_cast<size_t>(size), static_cast<std::FILE*>(to));
  };
  const bool encoded =
      stbi_write_png_to_func(write, file, image.width, image.height, image.channels,
                             image.pixels.data(), image.width * image.channels) != 0;
  // Wine's fclose does not report a failure of its own flush.
  const bool written = std::fflush(file) == 0 && !std::ferror(file);
  // The flush and the error flag are checked before this, as the stream cannot be used after
  // fclose. With fclose on the left of the ||, the file is closed even when a write has failed.
  if (std::fclose(file) != 0 || !written) return Refuse(error, std::strerror(errno));
  return encoded || Refuse(error, "out of memory");
}

Image HalfSize(const Image& image) {
  Image half;
  half.width = std::max(1, image.width / 2);
  half.height = std::max(1, image.height / 2);
  half.channels = image.channels;
  half.pixels.resize(static_cast<size_t>(half.width) * half.height * half.channels);
  const int n = image.channels;
  // Only a side of length 1 needs the clamp: column 1 then falls back to column 0, which counts
  // twice. An odd side loses its last column or row: a width of 5 gives 2, made from columns 0 to
  // 3.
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
        // Adding 2 rounds to the nearest value: a sum of 6 gives 2, a sum of 5 gives 1. Four times
        // 255 gives 1022 / 4 = 255, so the result fits a byte.
        half.pixels[(static_cast<size_t>(y) * half.width + x) * n + c] =
            static_cast<uint8_t>((sum + 2) / 4);
      }
    }
  }
  return half;
}
