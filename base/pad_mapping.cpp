#include "base/pad_mapping.h"

#include "base/pad_layouts.h"

namespace foreground {
namespace {

int Clamped(long long value) {
  if (value < -1000) return -1000;
  if (value > 1000) return 1000;
  return static_cast<int>(value);
}

bool Down(const platform::RawPadState& pad, int button) { return (pad.buttons >> button) & 1u; }

constexpr std::uint32_t kDpadButtons = (1u << platform::PadDpadUp) | (1u << platform::PadDpadDown) |
                                       (1u << platform::PadDpadLeft) | (1u << platform::PadDpadRight);

// -1000, 0 or 1000 from two opposite d-pad buttons.
int DpadAxis(std::uint32_t dpad, platform::PadButton negative, platform::PadButton positive) {
  const bool minus = (dpad >> negative) & 1u, plus = (dpad >> positive) & 1u;
  if (minus == plus) return 0;
  return minus ? -1000 : 1000;
}

// Buttons 1 to 8 of a pad in the standard layout.
constexpr platform::PadButton kGameButtons[8] = {
    platform::PadA,           platform::PadB,
    platform::PadX,           platform::PadY,
    platform::PadLeftShoulder, platform::PadRightShoulder,
    platform::PadBack,        platform::PadStart,
};

// A hat's eight positions as d-pad buttons: each direction covers the
// 135 degrees around it, so the diagonals press two.
std::uint32_t HatButtons(int hat) {
  if (hat < 0) return 0;
  const int octant = ((hat % 36000) + 2250) / 4500 % 8;  // 0 up, 1 up-right, ... 7 up-left
  constexpr std::uint32_t up = 1u << platform::PadDpadUp, down = 1u << platform::PadDpadDown;
  constexpr std::uint32_t left = 1u << platform::PadDpadLeft, right = 1u << platform::PadDpadRight;
  constexpr std::uint32_t kOctants[8] = {up, up | right, right, down | right, down, down | left, left, up | left};
  return kOctants[octant];
}

// A pad of a known layout as a standard pad: its buttons by role.
platform::RawPadState AsStandard(const platform::RawPadState& pad, const PadLayout& layout) {
  platform::RawPadState standard = pad;
  standard.standard = true;
  standard.buttons = 0;
  for (int b = 0; b < 16; ++b)
    if (Down(pad, b) && layout.role[b] >= 0) standard.buttons |= 1u << layout.role[b];
  return standard;
}

}  // namespace

int ScaledAxis(const platform::PadAxis& axis) {
  const long long value = axis.value;
  const long long full = value >= 0 ? axis.positiveFull : axis.negativeFull;
  if (full <= 0) return 0;
  return Clamped(value * 1000 / full);
}

// A thumbstick never comes back exactly to its centre, and the game takes
// any reading off 0 as a direction; worse, a vertical wobble while the stick
// is pushed sideways makes a diagonal, which hides left and right from the
// game. So each axis of a stick reads 0 until it is pushed past the band.
int StickAxis(const platform::PadAxis& axis) {
  const long long full = axis.value >= 0 ? axis.positiveFull : axis.negativeFull;
  const long long band = kStickRest * full / 32767;
  if (axis.value > -band && axis.value < band) return 0;
  return ScaledAxis(axis);
}

void StickPosition(const platform::PadAxis& x, const platform::PadAxis& y, int* outX, int* outY) {
  *outX = StickAxis(x);
  *outY = StickAxis(y);
  // Aiming is sideways: a stick held within 30 degrees of the horizontal
  // (|y| at most tan 30 = 0.577 of |x|) reads as straight left or right.
  const long long ax = *outX < 0 ? -*outX : *outX, ay = *outY < 0 ? -*outY : *outY;
  if (ax != 0 && ay * 1000 <= ax * kLevelSlope) *outY = 0;
}

JoystickReading ReadingOfPad(const platform::RawPadState& raw) {
  platform::RawPadState pad = raw;
  if (!pad.standard) {
    if (const PadLayout* layout = KnownPadLayout(pad.vendor, pad.product)) pad = AsStandard(pad, *layout);
  }
  JoystickReading reading;
  // While the d-pad (or the hat that is one) is pressed it alone gives the
  // position, so a stick resting a little off centre cannot turn a d-pad
  // press into a diagonal.
  const std::uint32_t dpad = ((pad.standard ? pad.buttons : 0) | HatButtons(pad.hat)) & kDpadButtons;
  if (dpad != 0) {
    reading.x = DpadAxis(dpad, platform::PadDpadLeft, platform::PadDpadRight);
    reading.y = DpadAxis(dpad, platform::PadDpadUp, platform::PadDpadDown);
  } else if (pad.standard || pad.stick) {
    StickPosition(pad.x, pad.y, &reading.x, &reading.y);
  } else {
    reading.x = ScaledAxis(pad.x);
    reading.y = ScaledAxis(pad.y);
  }
  // Unknown joysticks keep their raw order.
  for (int b = 0; b < 8; ++b) reading.buttons[b] = Down(pad, pad.standard ? kGameButtons[b] : b) ? 0x80 : 0;
  return reading;
}

}  // namespace foreground
