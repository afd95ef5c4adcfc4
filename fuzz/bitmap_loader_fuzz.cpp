// The bitmap loader behind every picture of the game: the file checked
// whole, then decoded onto a surface of its size, and onto a surface of
// another size as a reload stretches it. Whatever the file holds, nothing is
// read outside it and a refused file makes no surface.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz_support.h"
#include "graphics/bitmap_decode.h"
#include "graphics/bitmap_surface.h"
#include "graphics/display.h"
#include "graphics/object_table.h"
#include "graphics/surface.h"

namespace {

// Pictures are decoded up to this size. A few hundred bytes of run-length
// stream can describe a valid picture of the largest surface (64M pixels),
// which takes seconds to decode under the sanitizers and would starve the
// fuzzer; larger ones are checked as far as the parser.
constexpr long kMaxDecodedPixels = 1L << 22;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzz::InputFile input(".bmp");
  const char* path = input.Write(data, size);

  LoadedBitmap bitmap;
  const bool parsed = LoadBitmapFile(path, &bitmap);
  if (parsed) {
    const BitmapLayout& b = bitmap.layout;
    fuzz::Check(b.data == bitmap.bytes.data() && b.size == size, "layout not over the file's bytes");
    fuzz::Check(b.width >= 1 && b.height >= 1 && b.width <= kMaxBitmapSide && b.height <= kMaxBitmapSide,
                "a side out of range");
    fuzz::Check(b.pixelOffset <= size && b.pixelSize <= size - b.pixelOffset, "pixels outside the file");
    fuzz::Check(b.paletteCount >= 0 && b.paletteCount <= 256, "palette out of range");
    if (static_cast<long>(b.width) * b.height <= kMaxDecodedPixels) {
      std::vector<std::uint32_t> rgb(static_cast<std::size_t>(b.width) * b.height);
      DecodeBitmapToRgb(b, rgb.data());
      for (std::uint32_t c : rgb) fuzz::Check(c <= 0xFFFFFF, "a colour with more than 24 bits");
      // A reload onto a surface of another size stretches the picture.
      if (Surface* small = CreateSurface(17, 5, DisplayPixelFormat())) {
        fuzz::Check(CopyBitmapToSurface(small, &bitmap, 0, 0, 0, 0) == kDrawOk, "stretched copy failed");
        ReleaseSurface(small);
      }
    }
  }

  if (parsed && static_cast<long>(bitmap.layout.width) * bitmap.layout.height > kMaxDecodedPixels) return 0;
  std::uint16_t width = 0, height = 0;
  Surface* surface = LoadBitmapSurface(path, &width, &height, 1);
  if (surface) {
    fuzz::Check(parsed, "a surface from a refused file");
    fuzz::Check(surface->width == bitmap.layout.width && surface->height == bitmap.layout.height,
                "surface not of the picture's size");
    fuzz::Check(width == surface->width && height == surface->height, "reported size differs");
    ReleaseSurface(surface);
  } else if (!parsed) {
    fuzz::Check(width == 0 && height == 0, "a size from a refused file");
  }
  return 0;
}
