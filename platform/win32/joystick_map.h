// Joystick readings from the system's raw values, in the game's terms: axes
// from -1000 (left, up) to 1000 (right, down), buttons 1 to 8 at 0x80.
#pragma once

#include "platform/input_devices.h"
#include "platform/win32/win32_window.h"

#include <xinput.h>

namespace platform::win32 {

// An XInput controller as a standard pad: the left stick (0 inside its rest
// band) or, while it is pressed, the d-pad alone; A, B, X, Y, the left and
// right shoulders, Back and Start as buttons 1 to 8.
void ReadXInputPad(const XINPUT_GAMEPAD& pad, JoystickReading* reading);

// A winmm joystick axis at `value` between its calibrated `low` and `high`.
int WinmmAxis(DWORD value, UINT low, UINT high);

}  // namespace platform::win32
