// How a joystick's raw state becomes the game's joystick reading, the same
// for every platform's pads.
#pragma once

#include "base/foreground_devices.h"
#include "platform/input_devices.h"

namespace foreground {

// The rest band of a thumbstick, on a full deflection of 32767: the figure
// controller makers recommend for the left stick.
constexpr int kStickRest = 7849;

// An axis in the game's -1000..1000, cut toward zero.
int ScaledAxis(const platform::PadAxis& axis);

// The same, but 0 inside the rest band.
int StickAxis(const platform::PadAxis& axis);

// A pad in the standard layout reads its left stick (0 inside the rest
// band) or, while the d-pad is pressed, the d-pad alone; its buttons 1 to 8
// are A, B, X, Y, the left and right shoulders, Back and Start. Any other
// joystick reads its first two axes as they are and its first eight buttons.
JoystickReading ReadingOfPad(const platform::RawPadState& pad);

}  // namespace foreground
