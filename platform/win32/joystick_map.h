// Joystick states from the system's raw values, for the input layer's pad
// mapping (input/pad_mapping.h).
#pragma once

#include "platform/input_devices.h"
#include "platform/win32/win32_window.h"

#include <mmsystem.h>
#include <xinput.h>

namespace platform::win32 {

// An XInput controller: a pad in the standard layout.
RawPadState XInputPadState(const XINPUT_GAMEPAD& pad);

// A winmm joystick: its first two axes, each centred in its calibrated range,
// its buttons in the device's order, its hat, its vendor and product.
RawPadState WinmmPadState(const JOYINFOEX& info, const JOYCAPSW& caps);

}  // namespace platform::win32
