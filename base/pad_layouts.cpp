#include "base/pad_layouts.h"

namespace foreground {
namespace {

using namespace platform;

// Sony's pads report square, cross, circle, triangle, L1, R1, L2, R2, then
// Share (Create), Options, the stick presses, PS and the touch pad.
constexpr std::int8_t kSony[16] = {PadX, PadA, PadB, PadY, PadLeftShoulder, PadRightShoulder,
                                   PadLeftTrigger, PadRightTrigger, PadBack, PadStart,
                                   PadLeftStickButton, PadRightStickButton, PadGuide, -1, -1, -1};
// Nintendo's Switch Pro Controller (and 8BitDo pads in its mode): B, A, Y, X
// (bottom, right, left, top), L, R, ZL, ZR, minus, plus, the stick presses,
// Home, Capture.
constexpr std::int8_t kSwitchPro[16] = {PadA, PadB, PadX, PadY, PadLeftShoulder, PadRightShoulder,
                                        PadLeftTrigger, PadRightTrigger, PadBack, PadStart,
                                        PadLeftStickButton, PadRightStickButton, PadGuide, -1, -1, -1};

constexpr PadLayout kLayouts[] = {
    {0x054C, 0x05C4, "DualShock 4", kSony},
    {0x054C, 0x09CC, "DualShock 4 (second model)", kSony},
    {0x054C, 0x0BA0, "DualShock 4 wireless adapter", kSony},
    {0x054C, 0x0CE6, "DualSense", kSony},
    {0x054C, 0x0DF2, "DualSense Edge", kSony},
    {0x057E, 0x2009, "Switch Pro Controller", kSwitchPro},
};

}  // namespace

const PadLayout* KnownPadLayout(std::uint16_t vendor, std::uint16_t product) {
  for (const PadLayout& layout : kLayouts)
    if (layout.vendor == vendor && layout.product == product) return &layout;
  return nullptr;
}

}  // namespace foreground
