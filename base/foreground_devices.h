// The keyboard and the joysticks as the game reads them, the same on every
// platform.
//
// Devices belong to the game window and are read by polling. They are
// foreground devices: while the window is inactive they are withheld, and a
// device that was taken while the window was active reads as lost once the
// window has been left, until it is acquired again with the window active.
#pragma once

#include <cstdint>

#include "platform/input_devices.h"

namespace foreground {

// Outcome of reading a device.
enum class InputRead {
  Ok,         // the state was read
  InputLost,  // the device was withheld (window inactive, or since it was);
              // acquire it and read again
  Failed,     // nothing could be read: no device, unplugged, not set up
};

// One joystick reading. The axes run from -1000 (left, up) to 1000 (right,
// down) with 0 at rest.
struct JoystickReading {
  int x = 0;
  int y = 0;
  std::uint8_t buttons[8] = {};  // buttons 1..8 at 0..7; 0x80 when down
};

// The input system as a whole. False when the machine offers none; then no
// device can be opened. Closing it closes nothing else.
bool OpenSystem();
void CloseSystem();

// Opens the keyboard; on a refusal nothing of it stays open.
platform::KeyboardFault OpenKeyboard();

// Takes the keyboard for the game; fails while the window is inactive.
bool AcquireKeyboard();

// The 256-byte key state indexed by DIK codes, 0x80 for a key that is down.
// On anything but Ok the contents are undefined.
InputRead ReadKeyboard(std::uint8_t (&keys)[256]);

// Gives the keyboard back and closes it. Harmless when it is not open.
void CloseKeyboard();

// A joystick the game has opened; 0 is no joystick.
using JoystickHandle = int;

// Opens joystick device `device` (a number platform::ListJoysticks gave).
// 0 on failure.
JoystickHandle OpenJoystick(int device);

// Sets an opened joystick up to be read as a JoystickReading. False when
// refused.
bool SetUpJoystick(JoystickHandle joystick);

// Takes the joystick for the game; fails while the window is inactive.
bool AcquireJoystick(JoystickHandle joystick);

// Polls the joystick and reads it. A joystick that has been unplugged reads
// as Failed from then on.
InputRead ReadJoystick(JoystickHandle joystick, JoystickReading* reading);

// False once the joystick has been unplugged (or for no joystick).
bool JoystickAttached(JoystickHandle joystick);

// Gives the joystick back and closes it. Harmless for 0.
void CloseJoystick(JoystickHandle joystick);

}  // namespace foreground
