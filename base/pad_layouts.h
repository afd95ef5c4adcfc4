// The button layouts of common pads that the system reports in their own
// raw order (Windows' joystick driver), by vendor and product id, so that the
// same physical button does the same thing on every platform: the bottom face
// button is A, the right one B, the left one X, the top one Y, as on a
// standard pad (positions, not the labels printed on them).
#pragma once

#include <cstdint>

#include "platform/input_devices.h"

namespace foreground {

// Where each raw button of a known pad sits in the standard layout.
struct PadLayout {
  std::uint16_t vendor, product;
  const char* name;
  const std::int8_t* role;  // 16 entries: raw button n is PadButton role[n]; -1 for none
};

// The layout of the pad with this vendor and product; null for unknown pads,
// which keep their raw order.
const PadLayout* KnownPadLayout(std::uint16_t vendor, std::uint16_t product);

}  // namespace foreground
