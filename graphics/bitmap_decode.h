// Decoding of Windows bitmaps as image editors write them: 1, 4, 8, 16, 24
// and 32 bits per pixel, uncompressed, with bit-field masks, or run-length
// encoded (8 and 4 bits), bottom-up or top-down. The data may start with the
// 14-byte file header ("BM", as in a file) or right at the info header (as in
// a bitmap resource).
#pragma once

#include <cstddef>
#include <cstdint>

#include "graphics/surface.h"

// The largest picture accepted, per side.
constexpr int kMaxBitmapSide = 32768;

// A checked bitmap: every byte it refers to lies inside data.
struct BitmapLayout {
  const std::uint8_t* data = nullptr;
  std::size_t size = 0;
  int width = 0;
  int height = 0;  // always positive
  bool topDown = false;
  int bitCount = 0;
  int compression = 0;  // 0 plain, 1 RLE8, 2 RLE4, 3 bit fields
  std::uint32_t masks[3] = {};  // red, green, blue, for 16 and 32 bits
  std::uint32_t palette[256] = {};  // 0x00RRGGBB
  int paletteCount = 0;
  std::size_t pixelOffset = 0;
  std::size_t pixelSize = 0;  // bytes of pixel data (rows, or the RLE stream)
  std::size_t stride = 0;     // bytes per row of an uncompressed bitmap
};

// Checks the headers, the sizes and (for RLE) the whole stream. False for
// anything that is not a well-formed bitmap whose pixels lie inside data, or
// whose side exceeds kMaxBitmapSide.
bool ParseBitmap(const std::uint8_t* data, std::size_t size, BitmapLayout* out);

// The picture as top-down rows of 0x00RRGGBB, width x height entries.
// Pixels a run-length stream skips take palette entry 0.
void DecodeBitmapToRgb(const BitmapLayout& layout, std::uint32_t* rgb);

// The picture converted to the surface's format, written to its top-left
// corner (cut to the surface).
void DecodeBitmapToSurface(const BitmapLayout& layout, Surface* surface);
