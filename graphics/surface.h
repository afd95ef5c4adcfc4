// Surfaces: blocks of 16-bit pixels in memory, the thing every picture of the
// game, the back buffer included, is drawn from and onto.
#pragma once

#include <cstdint>
#include <vector>

#include "graphics/key_spans.h"

// Where each colour field sits in a 16-bit pixel.
struct PixelFormat {
  std::uint32_t redMask = 0;
  std::uint32_t greenMask = 0;
  std::uint32_t blueMask = 0;
  int bitCount = 16;
};

constexpr PixelFormat kPixelFormat565{0xF800, 0x07E0, 0x001F, 16};
constexpr PixelFormat kPixelFormat555{0x7C00, 0x03E0, 0x001F, 16};

struct Surface {
  int width = 0;
  int height = 0;
  int pitch = 0;  // pixels from one row to the next
  PixelFormat format;
  std::uint16_t* pixels = nullptr;     // height rows of pitch pixels, in storage
  std::vector<std::uint16_t> storage;  // owns the pixels
  // Source colour key: pixels of exactly this value are not copied by the
  // colour-keyed blit.
  bool hasColorKey = false;
  std::uint32_t colorKey = 0;
  // The rows as spans for the colour-keyed blit, when worked out at load.
  KeySpans keySpans;

  std::uint16_t* Row(int y) { return pixels + static_cast<long>(y) * pitch; }
  const std::uint16_t* Row(int y) const { return pixels + static_cast<long>(y) * pitch; }
};

// The largest surface the layer makes, in pixels (and per side). Asking for
// more fails the way a video driver refuses a surface it has no memory for.
constexpr long kMaxSurfacePixels = 1L << 26;
constexpr int kMaxSurfaceSide = 65535;

// A new surface of width x height, every pixel 0; null when the size is not
// positive or too large, or memory runs out.
Surface* CreateSurface(int width, int height, const PixelFormat& format);
void ReleaseSurface(Surface* surface);

// The pixel value a colour 0x00BBGGRR becomes on a surface of this format:
// each 8-bit component cut down to its field's width, as the system's
// drawing library does when it writes a colour onto a 16-bit surface.
std::uint32_t ColorToPixel(const PixelFormat& format, std::uint32_t colour);

// Packs 8-bit components into a pixel of one format, each cut to its
// field's width (ColorToPixel for many pixels).
class PixelPacker {
 public:
  explicit PixelPacker(const PixelFormat& format);
  std::uint32_t Pack(std::uint32_t red, std::uint32_t green, std::uint32_t blue) const {
    return red_.Place(red) | green_.Place(green) | blue_.Place(blue);
  }

 private:
  struct Field {
    std::uint32_t mask = 0;
    int cut = 0;    // bits dropped from the 8-bit component (negative: added)
    int shift = 0;  // position of the field
    std::uint32_t Place(std::uint32_t component) const {
      const std::uint32_t c = component & 0xFF;
      return ((cut >= 0 ? c >> cut : c << -cut) << shift) & mask;
    }
  };
  static Field MakeField(std::uint32_t mask);
  Field red_, green_, blue_;
};
