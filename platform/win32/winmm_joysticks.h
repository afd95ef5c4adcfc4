// The winmm joystick driver's three reads and its refresh, in a file of their
// own: the game links the driver (winmm_joysticks.cpp), and a test build of
// the game links a stand-in pad in its place (tests/windows/winmm_pad/).
#pragma once

#include "platform/win32/win32_window.h"

#include <mmsystem.h>

namespace platform::win32 {

// How many joysticks the driver supports (joyGetNumDevs).
UINT WinmmJoystickSlots();

// The calibration and abilities of joystick `id` (joyGetDevCapsW); false
// when the driver has none there.
bool WinmmJoystickCaps(UINT id, JOYCAPSW* caps);

// One poll of joystick `id` (joyGetPosEx) with info->dwSize and dwFlags set
// by the caller; false when it does not answer.
bool WinmmJoystickRead(UINT id, JOYINFOEX* info);

// Makes the driver re-read its configuration (joyConfigChanged).
void WinmmJoysticksChanged();

}  // namespace platform::win32
