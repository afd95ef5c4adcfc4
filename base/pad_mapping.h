// How a joystick's raw state becomes the game's joystick reading, the same
// for every platform's pads.
#pragma once

#include "base/foreground_devices.h"
#include "platform/input_devices.h"

namespace foreground {

// The rest band of a thumbstick, on a full deflection of 32767: the figure
// controller makers recommend for the left stick.
constexpr int kStickRest = 7849;

// tan 30 degrees, in thousandths: a stick held closer than this to the
// horizontal reads as level.
constexpr int kLevelSlope = 577;

// An axis in the game's -1000..1000, cut toward zero.
int ScaledAxis(const platform::PadAxis& axis);

// The same, but 0 inside the rest band.
int StickAxis(const platform::PadAxis& axis);

// A stick's position: each axis 0 inside the rest band, and level when held
// within 30 degrees of the horizontal.
void StickPosition(const platform::PadAxis& x, const platform::PadAxis& y, int* outX, int* outY);

// A pad in the standard layout (or of a known layout, base/pad_layouts.h)
// reads its left stick as StickPosition does or, while the d-pad is pressed,
// the d-pad alone; its buttons 1 to 8 are A, B, X, Y, the left and right
// shoulders, Back and Start. Any other joystick reads its hat as the d-pad
// over its first two axes (a stick's, like a standard pad's; exact axes as
// they are) and its first eight buttons in its own order.
JoystickReading ReadingOfPad(const platform::RawPadState& pad);

}  // namespace foreground
