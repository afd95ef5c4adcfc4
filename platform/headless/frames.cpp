/*
 * Keeps a packed RGB565 copy of the newest picture, so the caller's buffer may change afterwards,
 * and expands it to RGB only when a PNG is asked for.
 */
#include "platform/headless/frames.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/headless/png_writer.h"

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
    // The source advances by pitch but the copy by width, which drops any padding at the row ends.
    std::memcpy(&LastFrame[static_cast<std::size_t>(y) * width], pixels + static_cast<std::size_t>(y) * pitch,
                static_cast<std::size_t>(width) * sizeof(std::uint16_t));
  }
}

bool HaveFrame() { return !LastFrame.empty(); }

bool WriteLastFramePng(const std::string& path) {
  if (LastFrame.empty()) return false;
  std::vector<std::uint8_t> rgb(LastFrame.size() * 3);
  for (std::size_t i = 0; i < LastFrame.size(); ++i) {
    const unsigned p = LastFrame[i];
    const unsigned r5 = (p >> 11) & 31, g6 = (p >> 5) & 63, b5 = p & 31;
    // Each field widened to 8 bits by repeating its top bits.
    rgb[i * 3 + 0] = static_cast<std::uint8_t>(r5 << 3 | r5 >> 2);
    // For example, g6 = 32 gives 128 | 2 = 130, and 63 gives the full 255.
    rgb[i * 3 + 1] = static_cast<std::uint8_t>(g6 << 2 | g6 >> 4);
    rgb[i * 3 + 2] = static_cast<std::uint8_t>(b5 << 3 | b5 >> 2);
  }
  return WriteRgbPng(path, FrameWidth, FrameHeight, rgb.data());
}

}  // namespace headless
