// 8-bit RGB pictures read from and written to PNG files with libpng's
// simplified interface, for the test tools that compare frames and
// screenshots pixel by pixel.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;  // 3 bytes a pixel, rows top to bottom

  const std::uint8_t* At(int x, int y) const { return &rgb[(static_cast<std::size_t>(y) * width + x) * 3]; }
  std::uint8_t* At(int x, int y) { return &rgb[(static_cast<std::size_t>(y) * width + x) * 3]; }
};

// Reads the PNG file at `path` converted to 8-bit RGB; on failure says why
// on standard error (libpng's state is released either way).
bool ReadRgbPng(const char* path, RgbImage* image);

// Writes the picture as a PNG file; on failure says why on standard error.
bool WriteRgbPng(const char* path, const RgbImage& image);
