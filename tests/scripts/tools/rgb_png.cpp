/*
 * Moves pictures between PNG files and packed RGB rows, with libpng doing the conversion. Both
 * directions fill a fresh png_image and end any failure in one helper, which prints the reason and
 * frees libpng's state.
 */
#include "rgb_png.h"

#include <png.h>

#include <cstdio>

namespace {

// Larger pictures than any frame or screen of the tests are taken for
// damaged files rather than read.
constexpr std::size_t kMaxPictureBytes = std::size_t(1) << 28;

bool Fail(const char* path, png_image* png, const char* why) {
  std::fprintf(stderr, "%s: %s\n", path, why);
  png_image_free(png);
  return false;
}

}  // namespace

bool ReadRgbPng(const char* path, RgbImage* image) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&png, path)) return Fail(path, &png, png.message);
  // Must be set before PNG_IMAGE_SIZE is used, which takes the three bytes a pixel from it.
  png.format = PNG_FORMAT_RGB;
  if (PNG_IMAGE_SIZE(png) > kMaxPictureBytes) return Fail(path, &png, "picture too large");
  image->width = static_cast<int>(png.width);
  image->height = static_cast<int>(png.height);
  image->rgb.resize(PNG_IMAGE_SIZE(png));
  // A row stride of 0 means rows without padding, as At expects. After a failure here the image
  // already has its new size, so callers must not use it.
  if (!png_image_finish_read(&png, nullptr, image->rgb.data(), 0, nullptr)) return Fail(path, &png, png.message);
  return true;
}

bool WriteRgbPng(const char* path, const RgbImage& image) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = PNG_FORMAT_RGB;
  if (!png_image_write_to_file(&png, path, 0, image.rgb.data(), 0, nullptr)) return Fail(path, &png, png.message);
  return true;
}
