#include "platform/win32/joystick_map.h"

namespace platform::win32 {
namespace {

// An axis at `value` between its calibrated `low` and `high`, counted in
// halves so that the centre of an even range is a whole number.
PadAxis CalibratedAxis(DWORD value, UINT low, UINT high) {
  if (high <= low) return PadAxis{};
  const long long span = static_cast<long long>(high) - low;
  const long long centred = 2 * static_cast<long long>(value) - low - high;  // -span..span
  const long long clamped = centred < -span ? -span : (centred > span ? span : centred);
  return PadAxis{static_cast<int>(clamped), static_cast<int>(span), static_cast<int>(span)};
}

struct ButtonRole {
  WORD bit;
  PadButton role;
};
constexpr ButtonRole kButtonRoles[] = {
    {XINPUT_GAMEPAD_A, PadA},
    {XINPUT_GAMEPAD_B, PadB},
    {XINPUT_GAMEPAD_X, PadX},
    {XINPUT_GAMEPAD_Y, PadY},
    {XINPUT_GAMEPAD_LEFT_SHOULDER, PadLeftShoulder},
    {XINPUT_GAMEPAD_RIGHT_SHOULDER, PadRightShoulder},
    {XINPUT_GAMEPAD_BACK, PadBack},
    {XINPUT_GAMEPAD_START, PadStart},
    {XINPUT_GAMEPAD_LEFT_THUMB, PadLeftStickButton},
    {XINPUT_GAMEPAD_RIGHT_THUMB, PadRightStickButton},
    {XINPUT_GAMEPAD_DPAD_UP, PadDpadUp},
    {XINPUT_GAMEPAD_DPAD_DOWN, PadDpadDown},
    {XINPUT_GAMEPAD_DPAD_LEFT, PadDpadLeft},
    {XINPUT_GAMEPAD_DPAD_RIGHT, PadDpadRight},
};

}  // namespace

RawPadState XInputPadState(const XINPUT_GAMEPAD& pad) {
  RawPadState state;
  state.standard = true;
  state.x = PadAxis{pad.sThumbLX, 32768, 32767};
  // XInput's y grows upward, the game's downward: the stick full up is
  // the top end as full left is the left one.
  state.y = PadAxis{-static_cast<int>(pad.sThumbLY), 32767, 32768};
  for (const ButtonRole& b : kButtonRoles)
    if (pad.wButtons & b.bit) state.buttons |= 1u << b.role;
  return state;
}

RawPadState WinmmPadState(const JOYINFOEX& info, const JOYCAPSW& caps) {
  RawPadState state;
  state.x = CalibratedAxis(info.dwXpos, caps.wXmin, caps.wXmax);
  state.y = CalibratedAxis(info.dwYpos, caps.wYmin, caps.wYmax);
  state.buttons = static_cast<std::uint32_t>(info.dwButtons);
  // The hat, where the device has one: JOY_POVCENTERED (0xFFFF) at rest.
  if ((caps.wCaps & JOYCAPS_HASPOV) && info.dwPOV < 36000) state.hat = static_cast<int>(info.dwPOV);
  state.vendor = caps.wMid;
  state.product = caps.wPid;
  return state;
}

}  // namespace platform::win32
