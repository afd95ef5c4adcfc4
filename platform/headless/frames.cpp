#include "platform/headless/frames.h"

#include <png.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace headless {
namespace {

std::vector<std::uint16_t> LastFrame;
int FrameWidth = 0;
int FrameHeight = 0;

}  // namespace

void CaptureFrame(const std::uint16_t* pixels, int width, int height, int pitch) {
  FrameWidth = width;
  FrameHeight = height;
  LastFrame.resize(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    std::memcpy(&LastFrame[static_cast<std::size_t>(y) * width], pixels + static_cast<std::size_t>(y) * pitch,
                static_cast<std::size_t>(width) * sizeof(std::uint16_t));
  }
}

bool HaveFrame() { return !LastFrame.empty(); }

bool WriteLastFramePng(const std::string& path) {
  if (LastFrame.empty()) return false;
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, FrameWidth, FrameHeight, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  std::vector<png_byte> row(static_cast<std::size_t>(FrameWidth) * 3);
  for (int y = 0; y < FrameHeight; ++y) {
    for (int x = 0; x < FrameWidth; ++x) {
      const unsigned p = LastFrame[static_cast<std::size_t>(y) * FrameWidth + x];
      const unsigned r5 = (p >> 11) & 31, g6 = (p >> 5) & 63, b5 = p & 31;
      // Each field widened to 8 bits by repeating its top bits.
      row[x * 3 + 0] = static_cast<png_byte>(r5 << 3 | r5 >> 2);
      row[x * 3 + 1] = static_cast<png_byte>(g6 << 2 | g6 >> 4);
      row[x * 3 + 2] = static_cast<png_byte>(b5 << 3 | b5 >> 2);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return std::fclose(file) == 0;
}

}  // namespace headless
