/*
 * Reduces each colour mask to a shift and a maximum by stripping its trailing zeros.
 */
#include "graphics/pixel_fields.h"

namespace {

void ReadMask(std::uint32_t mask, int* shift, std::uint32_t* max) {
  int s = 0;
  // Without the zero test, an empty mask would loop forever; it gives shift 0, maximum 0.
  while (mask != 0 && (mask & 1u) == 0) {
    mask >>= 1;
    ++s;
  }
  *shift = s;
  *max = mask;
}

}  // namespace

FieldLayout LayoutOf(const PixelFormat& format) {
  FieldLayout layout{};
  const std::uint32_t masks[3] = {format.redMask, format.greenMask, format.blueMask};
  for (int k = 0; k < 3; ++k) ReadMask(masks[k], &layout.shift[k], &layout.max[k]);
  return layout;
}

// For 31, the shift by 5 is the first to leave zero, so 5; 0 gives 0.
int FieldBits(std::uint32_t max) {
  int bits = 0;
  while (max >> bits) ++bits;
  return bits;
}
