#include "platform/win32/joystick_map.h"

namespace platform::win32 {
namespace {

// -32768..32767 to -1000..1000, cut toward zero.
int ScaleAxis(int value) { return value >= 0 ? value * 1000 / 32767 : value * 1000 / 32768; }

// A thumbstick never comes back exactly to its centre and the game takes any
// reading off 0 as a direction (worse, a wobble across makes a diagonal,
// which hides left and right), so each axis of the stick reads 0 inside the
// rest band XInput recommends for the left stick.
int StickAxis(int value) {
  if (value > -XINPUT_GAMEPAD_LEFT_THUMB_DEADZONE && value < XINPUT_GAMEPAD_LEFT_THUMB_DEADZONE) return 0;
  return ScaleAxis(value);
}

}  // namespace

void ReadXInputPad(const XINPUT_GAMEPAD& pad, JoystickReading* reading) {
  const WORD b = pad.wButtons;
  const bool left = b & XINPUT_GAMEPAD_DPAD_LEFT, right = b & XINPUT_GAMEPAD_DPAD_RIGHT;
  const bool up = b & XINPUT_GAMEPAD_DPAD_UP, down = b & XINPUT_GAMEPAD_DPAD_DOWN;
  if (left || right || up || down) {
    reading->x = left == right ? 0 : (left ? -1000 : 1000);
    reading->y = up == down ? 0 : (up ? -1000 : 1000);
  } else {
    reading->x = StickAxis(pad.sThumbLX);
    // XInput's y grows upward, the game's downward: the stick full up is
    // -1000 as full left is.
    reading->y = -StickAxis(pad.sThumbLY);
  }
  constexpr WORD kButtons[8] = {XINPUT_GAMEPAD_A,
                                XINPUT_GAMEPAD_B,
                                XINPUT_GAMEPAD_X,
                                XINPUT_GAMEPAD_Y,
                                XINPUT_GAMEPAD_LEFT_SHOULDER,
                                XINPUT_GAMEPAD_RIGHT_SHOULDER,
                                XINPUT_GAMEPAD_BACK,
                                XINPUT_GAMEPAD_START};
  for (int i = 0; i < 8; ++i) reading->buttons[i] = (b & kButtons[i]) ? 0x80 : 0;
}

int WinmmAxis(DWORD value, UINT low, UINT high) {
  if (high <= low) return 0;
  const long long span = static_cast<long long>(high) - low;
  const long long centred = 2 * (static_cast<long long>(value) - low) - span;  // -span..span
  long long scaled = centred * 1000 / span;
  if (scaled < -1000) scaled = -1000;
  if (scaled > 1000) scaled = 1000;
  return static_cast<int>(scaled);
}

}  // namespace platform::win32
