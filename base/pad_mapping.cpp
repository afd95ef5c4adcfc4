#include "base/pad_mapping.h"

namespace foreground {
namespace {

int Clamped(long long value) {
  if (value < -1000) return -1000;
  if (value > 1000) return 1000;
  return static_cast<int>(value);
}

bool Down(const platform::RawPadState& pad, int button) { return (pad.buttons >> button) & 1u; }

// -1000, 0 or 1000 from two opposite d-pad buttons.
int DpadAxis(const platform::RawPadState& pad, platform::PadButton negative, platform::PadButton positive) {
  const bool minus = Down(pad, negative), plus = Down(pad, positive);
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

JoystickReading ReadingOfPad(const platform::RawPadState& pad) {
  JoystickReading reading;
  if (!pad.standard) {
    reading.x = ScaledAxis(pad.x);
    reading.y = ScaledAxis(pad.y);
    for (int b = 0; b < 8; ++b) reading.buttons[b] = Down(pad, b) ? 0x80 : 0;
    return reading;
  }
  // While the d-pad is pressed it alone gives the position, so a stick
  // resting a little off centre cannot turn a d-pad press into a diagonal.
  const bool dpad = Down(pad, platform::PadDpadUp) || Down(pad, platform::PadDpadDown) ||
                    Down(pad, platform::PadDpadLeft) || Down(pad, platform::PadDpadRight);
  if (dpad) {
    reading.x = DpadAxis(pad, platform::PadDpadLeft, platform::PadDpadRight);
    reading.y = DpadAxis(pad, platform::PadDpadUp, platform::PadDpadDown);
  } else {
    reading.x = StickAxis(pad.x);
    reading.y = StickAxis(pad.y);
  }
  for (int b = 0; b < 8; ++b) reading.buttons[b] = Down(pad, kGameButtons[b]) ? 0x80 : 0;
  return reading;
}

}  // namespace foreground
