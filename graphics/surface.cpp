/*
 * Creates and frees 16-bit surfaces and converts colours to their pixel values. A PixelPacker
 * derives each field's shift and cut from its mask once, so packing a pixel then needs only shifts
 * and masks. ColorToPixel builds a packer on each call.
 */
#include "graphics/surface.h"

#include <bit>
#include <cstdint>
#include <memory>
#include <new>

namespace {

// Zero bits below the lowest set bit of a colour mask; 0 for an empty mask.
int LowestBit(std::uint32_t mask) { return mask ? std::countr_zero(mask) : 0; }

int FieldWidth(std::uint32_t mask) {
  mask >>= LowestBit(mask);
  int width = 0;
  while (mask & 1u) {
    mask >>= 1;
    ++width;
  }
  return width;
}

}  // namespace

Surface* CreateSurface(int width, int height, const PixelFormat& format) {
  if (width <= 0 || height <= 0 || width > kMaxSurfaceSide || height > kMaxSurfaceSide) return nullptr;
  // Multiplied in 64 bits because two sides of 65535 pass the check above, yet their product
  // overflows a 32-bit int.
  if (static_cast<std::int64_t>(width) * height > kMaxSurfacePixels) return nullptr;
  std::unique_ptr<Surface> surface;
  try {
    surface = std::make_unique<Surface>();
    surface->storage.assign(static_cast<std::size_t>(width) * height, 0);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
  surface->pixels = surface->storage.data();
  surface->width = width;
  surface->height = height;
  surface->pitch = width;
  surface->format = format;
  return surface.release();  // the caller's until ReleaseSurface
}

void ReleaseSurface(Surface* surface) { std::unique_ptr<Surface> owned(surface); }

PixelPacker::Field PixelPacker::MakeField(std::uint32_t mask) {
  Field field;
  field.mask = mask;
  if (mask == 0) return field;
  field.shift = LowestBit(mask);
  // For mask 0x07E0 the width is 6, so cut is 2: 0xFF becomes 0x3F, then moves up 5 bits.
  field.cut = 8 - FieldWidth(mask);
  return field;
}

PixelPacker::PixelPacker(const PixelFormat& format)
    : red_(MakeField(format.redMask)), green_(MakeField(format.greenMask)), blue_(MakeField(format.blueMask)) {}

std::uint32_t ColorToPixel(const PixelFormat& format, std::uint32_t colour) {
  // Place keeps only the low byte, so the shifted colour needs no masking here.
  return PixelPacker(format).Pack(colour, colour >> 8, colour >> 16);
}
