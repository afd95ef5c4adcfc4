// PNG frames through libpng: compressed (quickly), the usual choice where libpng exists.
#include <png.h>

#include <cstdio>

#include "platform/headless/host_files.h"
#include "platform/headless/png_writer.h"

namespace headless {

bool WriteRgbPng(const std::string& path, int width, int height, const std::uint8_t* rgb) {
  std::FILE* file = OpenHostFile(path, "wb");
  if (!file) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // Fast rather than small: zlib's quickest level and one row filter for
  // every row (the difference from the row above, which suits pictures of
  // flat colour), not the library's trial of all five a row. The pixels
  // decoded are the same whatever the settings.
  png_set_compression_level(png, 1);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) {
    png_write_row(png, rgb + static_cast<std::size_t>(y) * width * 3);
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return std::fclose(file) == 0;
}

}  // namespace headless
