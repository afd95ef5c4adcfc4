// Where the three colour fields (red, green, blue) of a 16-bit pixel sit:
// the one description the effects, the row kernels and the display use.
#pragma once

#include <bit>
#include <cstdint>

#include "graphics/surface.h"

// Each field's lowest bit and its mask shifted down to bit 0, red first.
struct FieldLayout {
  int shift[3];
  std::uint32_t max[3];

  // Field k of pixel p.
  std::uint32_t Get(int k, std::uint32_t p) const { return (p >> shift[k]) & max[k]; }
  // A value of field k put back in place, unmasked: a value past the
  // field's maximum spills into the neighbouring bits.
  std::uint32_t Put(int k, std::int32_t v) const { return static_cast<std::uint32_t>(v) << shift[k]; }
  // Every field of up to 6 bits, as in the 16-bit formats: small enough for
  // tables indexed by a field's value.
  bool Small() const { return max[0] < 64 && max[1] < 64 && max[2] < 64; }
  bool operator==(const FieldLayout&) const = default;
};

// The layout of a format's masks: each mask's lowest set bit and the mask
// shifted down to it.
FieldLayout LayoutOf(const PixelFormat& format);

// Bits of a field whose maximum is max (a run of ones from bit 0).
int FieldBits(std::uint32_t max);

// One field of a layout known when compiling, so that unpacking in the
// inner loops is constant shifts and masks.
template <int Shift, int Max>
struct FieldC {
  static constexpr int kShift = Shift;
  static constexpr int kMax = Max;
  static constexpr int kBits = std::bit_width(static_cast<unsigned>(Max));
  static constexpr bool kSix = Max >= 32;  // values up to 63: four table quarters, two word registers
  // The field holds the top bits of the pixel: shifting down leaves nothing else.
  static constexpr bool kTop = ((Max << Shift) | ((1 << Shift) - 1)) == 0xFFFF;
  static std::uint32_t Get(std::uint32_t p) { return (p >> Shift) & Max; }
};

template <class R, class G, class B>
struct LayoutC {
  using Red = R;
  using Green = G;
  using Blue = B;
  static constexpr FieldLayout kLayout{{R::kShift, G::kShift, B::kShift}, {R::kMax, G::kMax, B::kMax}};
  static bool Is(const FieldLayout& f) { return f == kLayout; }
};

// The two formats there are.
using Layout565 = LayoutC<FieldC<11, 31>, FieldC<5, 63>, FieldC<0, 31>>;
using Layout555 = LayoutC<FieldC<10, 31>, FieldC<5, 31>, FieldC<0, 31>>;
