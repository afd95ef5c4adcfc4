/*
 * Turns a canvas into the bytes of a Windows bitmap in memory, in two forms that share the file
 * header but differ in info header, row padding and treatment of key pixels. Both append to one
 * buffer in file order, so sizes and offsets are worked out before the first byte goes in. Rows go
 * out bottom first, which is what a positive height in the header declares.
 */
#include "bitmap_file.h"

namespace assetgen {
namespace {

constexpr std::uint32_t kPixelsPerMetre = 2835;  // 72 dpi

void PutFileHeader(Bytes& out, std::uint32_t fileSize, std::uint32_t pixelOffset) {
  PutU8(out, 'B');
  PutU8(out, 'M');
  PutU32(out, fileSize);
  PutU16(out, 0);
  PutU16(out, 0);
  PutU32(out, pixelOffset);
}

}  // namespace

Bytes EncodeBitmap24(const Canvas& picture) {
  const int w = picture.Width(), h = picture.Height();
  // Rows must fill a multiple of four bytes: a width of 5 needs 15, and (15 + 3) & ~3 gives 16, so
  // one zero byte follows each row.
  const std::uint32_t rowBytes = (static_cast<std::uint32_t>(w) * 3 + 3) & ~3u;
  const std::uint32_t imageBytes = rowBytes * static_cast<std::uint32_t>(h);
  Bytes out;
  // 54 is the 14-byte file header plus the 40-byte info header.
  PutFileHeader(out, 54 + imageBytes, 54);
  PutU32(out, 40);
  PutU32(out, static_cast<std::uint32_t>(w));
  PutU32(out, static_cast<std::uint32_t>(h));
  PutU16(out, 1);   // planes
  PutU16(out, 24);  // bits per pixel
  PutU32(out, 0);   // BI_RGB
  PutU32(out, imageBytes);
  PutU32(out, kPixelsPerMetre);
  PutU32(out, kPixelsPerMetre);
  PutU32(out, 0);
  PutU32(out, 0);
  for (int y = h - 1; y >= 0; --y) {
    std::size_t start = out.size();
    for (int x = 0; x < w; ++x) {
      Rgb c = picture.Get(x, y);
      PutU8(out, c.b);
      PutU8(out, c.g);
      PutU8(out, c.r);
    }
    while (out.size() - start < rowBytes) PutU8(out, 0);
  }
  return out;
}

Bytes EncodeBitmap32(const Canvas& picture) {
  const int w = picture.Width(), h = picture.Height();
  const std::uint32_t imageBytes = static_cast<std::uint32_t>(w) * h * 4;
  const std::uint32_t headerBytes = 108;
  Bytes out;
  PutFileHeader(out, 14 + headerBytes + imageBytes, 14 + headerBytes);
  PutU32(out, headerBytes);
  PutU32(out, static_cast<std::uint32_t>(w));
  PutU32(out, static_cast<std::uint32_t>(h));
  PutU16(out, 1);
  PutU16(out, 32);
  PutU32(out, 3);  // BI_BITFIELDS
  PutU32(out, imageBytes);
  PutU32(out, kPixelsPerMetre);
  PutU32(out, kPixelsPerMetre);
  PutU32(out, 0);
  PutU32(out, 0);
  PutU32(out, 0x00FF0000);  // red mask
  PutU32(out, 0x0000FF00);  // green mask
  PutU32(out, 0x000000FF);  // blue mask
  PutU32(out, 0xFF000000);  // alpha mask
  PutU32(out, 0x73524742);  // LCS_sRGB
  for (int i = 0; i < 12; ++i) PutU32(out, 0);  // endpoints and gamma, unused for sRGB
  for (int y = h - 1; y >= 0; --y)
    for (int x = 0; x < w; ++x) {
      Rgb c = picture.Get(x, y);
      // Colour is cleared along with alpha, so the key green cannot show through in a reader that
      // ignores alpha.
      bool clear = c == kKey;
      PutU8(out, clear ? 0 : c.b);
      PutU8(out, clear ? 0 : c.g);
      PutU8(out, clear ? 0 : c.r);
      PutU8(out, clear ? 0 : 255);
    }
  return out;
}

}  // namespace assetgen
