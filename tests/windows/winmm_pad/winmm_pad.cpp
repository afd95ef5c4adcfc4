// A stand-in for the winmm joystick driver with one pad on it, for a test
// build of the game (kestravo-winmm-pad.exe): a DualShock 4 as winmm shows
// it, whose 8-bit axes are spread over 0..65535, so that a stick at rest
// (0x80) reads 32896, a little off the centre of the range, and whose d-pad
// is a hat. The test moves the pad by writing `pad-state.txt` in the game's
// current directory, read at every poll:
//
//   X Y BUTTONS HAT
//
// X and Y the axes in 0..255 (128 at rest), BUTTONS the driver's button
// bits (bit 0 is button 1), HAT in hundredths of a degree clockwise from up,
// 65535 when it is centred. Without the file the pad is at rest.
#include <cstdio>

#include "platform/win32/winmm_joysticks.h"

namespace {

constexpr UINT kSlots = 16;
constexpr WORD kSony = 0x054C, kDualShock4 = 0x09CC;
constexpr DWORD kSpread = 257;  // 0xFF -> 0xFFFF

struct PadState {
  unsigned x = 0x80, y = 0x80, buttons = 0, hat = JOY_POVCENTERED;
};

PadState ReadState() {
  PadState state;
  if (std::FILE* f = std::fopen("pad-state.txt", "r")) {
    PadState read;
    if (std::fscanf(f, "%u %u %u %u", &read.x, &read.y, &read.buttons, &read.hat) == 4 && read.x < 256 &&
        read.y < 256)
      state = read;
    std::fclose(f);
  }
  return state;
}

}  // namespace

namespace platform::win32 {

UINT WinmmJoystickSlots() { return kSlots; }

bool WinmmJoystickCaps(UINT id, JOYCAPSW* caps) {
  if (id != 0) return false;
  *caps = JOYCAPSW{};
  caps->wMid = kSony;
  caps->wPid = kDualShock4;
  lstrcpynW(caps->szPname, L"Wireless Controller", MAXPNAMELEN);
  caps->wXmin = caps->wYmin = caps->wZmin = caps->wRmin = 0;
  caps->wXmax = caps->wYmax = caps->wZmax = caps->wRmax = 0xFFFF;
  caps->wNumButtons = caps->wMaxButtons = 14;
  caps->wNumAxes = caps->wMaxAxes = 4;
  caps->wCaps = JOYCAPS_HASZ | JOYCAPS_HASR | JOYCAPS_HASPOV | JOYCAPS_POVCTS;
  return true;
}

bool WinmmJoystickRead(UINT id, JOYINFOEX* info) {
  if (id != 0 || info->dwSize != sizeof *info) return false;
  const PadState state = ReadState();
  info->dwXpos = state.x * kSpread;
  info->dwYpos = state.y * kSpread;
  info->dwZpos = info->dwRpos = 0x80 * kSpread;
  info->dwButtons = state.buttons;
  info->dwButtonNumber = 0;
  for (unsigned bits = state.buttons; bits; bits &= bits - 1) ++info->dwButtonNumber;
  info->dwPOV = state.hat;
  return true;
}

void WinmmJoysticksChanged() {}

}  // namespace platform::win32
