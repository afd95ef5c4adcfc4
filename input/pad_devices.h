// The devices behind the pads, as the input code shares them.
#pragma once

#include <cstdint>

#include "input/pad_machine.h"
#include "base/foreground_devices.h"

// Open devices. The joysticks kept sit at 0..JoystickCount-1 in the order
// they were found; a slot is 0 when its joystick is missing.
extern bool InputSystemOpen;
extern bool KeyboardOpen;
extern foreground::JoystickHandle JoystickDevices[kMaxJoysticks];

// One read of the keyboard through a key map; nothing down when it fails.
RawPad ReadKeyboardPad(const std::int32_t (&keyMap)[kKeyMapEntries]);

// One read of joystick slot 0..5; nothing down when it fails or is missing.
RawPad ReadJoystickPad(int slot);

// Offered each joystick device at start-up; true to go on listing.
bool EnumJoystick(int device);

// A joystick plugged in while the game runs.
void JoystickPluggedIn(int device);
