#include "platform/win32/winmm_joysticks.h"

// In winmm, though not in every SDK's headers.
extern "C" MMRESULT WINAPI joyConfigChanged(DWORD flags);

namespace platform::win32 {

UINT WinmmJoystickSlots() { return joyGetNumDevs(); }

bool WinmmJoystickCaps(UINT id, JOYCAPSW* caps) {
  return joyGetDevCapsW(id, caps, sizeof *caps) == JOYERR_NOERROR;
}

bool WinmmJoystickRead(UINT id, JOYINFOEX* info) { return joyGetPosEx(id, info) == JOYERR_NOERROR; }

void WinmmJoysticksChanged() { joyConfigChanged(0); }

}  // namespace platform::win32
