// The keyboard and the joysticks as the pads read them.
//
// Devices belong to the game window and are read by polling. They are
// foreground devices: while the window is inactive the platform withholds
// them, and a read reports the input as lost until the device is acquired
// again with the window active.
#pragma once

#include <cstdint>

namespace platform {

// Outcome of reading a device.
enum class InputRead {
  Ok,         // the state was read
  InputLost,  // the device was withheld (window inactive, or since it was);
              // acquire it and read again
  Failed,     // nothing could be read: no device, unplugged, not set up
};

// One joystick reading. The axes run from -1000 (left, up) to 1000 (right,
// down) with 0 at rest; no dead zone is applied, so any deflection shows.
struct JoystickReading {
  int x = 0;
  int y = 0;
  std::uint8_t buttons[8] = {};  // buttons 1..8 at 0..7; 0x80 when down
};

// The input system as a whole. False when the machine offers none; then no
// device can be opened. Closing it closes nothing else.
bool OpenInputSystem();
void CloseInputSystem();

// The keyboard is opened in three steps, each of which can be refused; on a
// refusal nothing of the keyboard stays open.
enum class KeyboardOpen {
  Ok,
  NoDevice,       // the system keyboard could not be opened
  NoKeyState,     // it cannot be read as the 256-byte key state
  NoWindowLink,   // it cannot be bound to the game window as a foreground device
};
KeyboardOpen OpenKeyboard();

// Takes the keyboard for the game; fails while the window is inactive.
bool AcquireKeyboard();

// The 256-byte key state indexed by the DIK codes of platform/dik_codes.h,
// 0x80 for a key that is down. On anything but Ok the contents are undefined.
InputRead ReadKeyboard(std::uint8_t (&keys)[256]);

// Gives the keyboard back and closes it. Harmless when it is not open.
void CloseKeyboard();

// A joystick the game has opened; 0 is no joystick.
using JoystickHandle = int;

// Calls `found` once for each joystick device the system knows of, in the
// system's order, with its device number; stops when `found` returns false.
using JoystickFound = bool (*)(int device);
void ListJoysticks(JoystickFound found);

// Opens joystick device `device` (a number ListJoysticks gave). 0 on failure.
JoystickHandle OpenJoystick(int device);

// Sets an opened joystick up to be read as a JoystickReading, bound to the
// game window as a foreground device. False when refused.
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

// How many joysticks the system's joystick driver supports; 0 when there is
// no joystick driver at all.
int JoystickDriverSlots();

// Whether the driver's joystick number `number` (0-based, in the order the
// devices are attached) answers a position query: a device is plugged in there.
bool JoystickAnswers(int number);

// Makes the joystick driver re-read its configuration.
void RefreshJoystickConfiguration();

// Called from the event pump when a joystick is plugged in while the game
// runs, with its device number for OpenJoystick. Devices the game already has
// open are not reported again.
using JoystickArrived = void (*)(int device);
void SetJoystickArrivalHandler(JoystickArrived handler);

}  // namespace platform
