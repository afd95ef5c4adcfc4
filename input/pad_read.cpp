#include "base/devices.h"
#include "input/pad_devices.h"
#include "input/quit_chord.h"

namespace {

// Key map and raw flag order: up, down, left, right, buttons 1 to 8.
enum { kUp, kDown, kLeft, kRight, kButton1 };

bool KeyDown(const std::uint8_t (&keys)[256], std::int32_t code) {
  return code >= 0 && code < 256 && (keys[code] & 0x80) != 0;
}

}  // namespace

RawPad ReadKeyboardPad(const std::int32_t (&keyMap)[kKeyMapEntries]) {
  RawPad raw;
  if (!KeyboardOpen) return raw;
  std::uint8_t keys[256];
  foreground::InputRead result = devices::ReadKeyboard(keys);
  if (result == foreground::InputRead::InputLost) {
    // Focus came back since the last read: take the keyboard again and read
    // at once, so a key held through the switch is not seen as released.
    devices::AcquireKeyboard();
    result = devices::ReadKeyboard(keys);
  }
  if (result != foreground::InputRead::Ok) return raw;

  bool up = KeyDown(keys, keyMap[kUp]);
  bool down = KeyDown(keys, keyMap[kDown]);
  bool left = KeyDown(keys, keyMap[kLeft]);
  bool right = KeyDown(keys, keyMap[kRight]);
  // Opposite keys held together cancel out.
  raw.down[kUp] = up && !down;
  raw.down[kDown] = down && !up;
  raw.down[kLeft] = left && !right;
  raw.down[kRight] = right && !left;
  for (int k = 0; k < 8; ++k) raw.down[kButton1 + k] = KeyDown(keys, keyMap[kButton1 + k]);
  return raw;
}

RawPad ReadJoystickPad(int slot) {
  RawPad raw;
  if (slot < 0 || slot >= kMaxJoysticks || JoystickDevices[slot] == 0) return raw;
  foreground::JoystickHandle joystick = JoystickDevices[slot];
  foreground::JoystickReading reading;
  foreground::InputRead result = devices::ReadJoystick(joystick, &reading);
  if (result == foreground::InputRead::InputLost) {
    // Taken back for the next read; this one counts as nothing down.
    devices::AcquireJoystick(joystick);
    return raw;
  }
  if (result != foreground::InputRead::Ok) {
    WatchQuitChord(slot, false, false);
    return raw;
  }
  WatchQuitChord(slot, (reading.buttons[6] & 0x80) != 0, (reading.buttons[7] & 0x80) != 0);

  // Any deflection the reading shows is a direction (a stick's rest band is
  // the pad mapping's).
  raw.down[kUp] = reading.y < 0;
  raw.down[kDown] = reading.y > 0;
  raw.down[kLeft] = reading.x < 0;
  raw.down[kRight] = reading.x > 0;
  for (int k = 0; k < 8; ++k) raw.down[kButton1 + k] = (reading.buttons[k] & 0x80) != 0;
  return raw;
}
