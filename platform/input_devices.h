// The keyboard and the joysticks as the machine offers them: whether the
// game window is the active one, the raw state of each device, and which
// devices there are. How the game reads them (foreground devices that are
// acquired and lost, the handle table, the pad layout) is the input layer's
// (input/foreground_devices.h, input/pad_mapping.h), the same on every
// platform.
#pragma once

#include <cstdint>

namespace platform {

// True while the game window is the active application's.
bool WindowActive();

// How many times the window has stopped being active since the program
// started: a device taken while it was active is lost once this changes.
unsigned WindowDeactivations();

// The input system as a whole. False when the machine offers none; then no
// device can be opened. Closing it closes nothing else.
bool OpenInputDevices();
void CloseInputDevices();

// The keyboard is opened in three steps, each of which can be refused.
enum class KeyboardFault {
  NoFault,
  NoDevice,       // the system keyboard could not be opened
  NoKeyState,     // it cannot be read as the 256-byte key state
  NoWindowLink,   // it cannot be bound to the game window as a foreground device
};
KeyboardFault KeyboardFaultOnOpen();

// The keys held now: 0x80 at the DIK code (platform/dik_codes.h) of each
// key that is down, 0 elsewhere.
void ReadKeyState(std::uint8_t (&keys)[256]);

// One axis as the device reports it: 0 at rest, -negativeFull at the left or
// top end and positiveFull at the right or bottom end.
struct PadAxis {
  int value = 0;
  int negativeFull = 1;
  int positiveFull = 1;
};

// The buttons of a pad in the standard layout, in the order of the browsers'
// standard gamepad; bit (1 << PadButton) of RawPadState::buttons.
enum PadButton {
  PadA, PadB, PadX, PadY,
  PadLeftShoulder, PadRightShoulder, PadLeftTrigger, PadRightTrigger,
  PadBack, PadStart, PadLeftStickButton, PadRightStickButton,
  PadDpadUp, PadDpadDown, PadDpadLeft, PadDpadRight,
  PadGuide,
};

// What one poll of a joystick found. A pad the platform knows in the standard
// layout reports its left stick and its buttons by PadButton; any other
// joystick its first two axes and its buttons in the device's own order,
// with its vendor and product where the system tells them (the input layer
// knows the layouts of common pads by them).
struct RawPadState {
  bool standard = false;
  // The axes are a thumbstick's (every real pad's), which never comes back
  // exactly to its centre; false for exact axes (a scripted device).
  bool stick = true;
  PadAxis x, y;
  std::uint32_t buttons = 0;
  // A hat switch (the d-pad of many pads) in hundredths of a degree
  // clockwise from up; -1 when centred or there is none.
  int hat = -1;
  std::uint16_t vendor = 0, product = 0;
};

// Calls `found` once for each joystick device the system knows of, in the
// system's order, with its device number; stops when `found` returns false.
using JoystickFound = bool (*)(int device);
void ListJoysticks(JoystickFound found);

// A joystick device opened for the game: its device number and which
// plugging-in of it was opened (a device unplugged and plugged in again is
// another connection, and the old one stays gone).
struct JoystickLink {
  int device = -1;
  std::intptr_t connection = 0;
};

// Opens joystick device `device` (a number ListJoysticks gave). False on
// failure.
bool OpenJoystickDevice(int device, JoystickLink* link);

// Whether the device lets itself be set up to be read as a pad.
bool SetUpJoystickDevice(const JoystickLink& link);

// False once the connection has been unplugged.
bool JoystickDeviceAttached(const JoystickLink& link);

// Polls the device. False when it could not be read (unplugged).
bool ReadJoystickDevice(const JoystickLink& link, RawPadState* state);

// Closes the device again.
void CloseJoystickDevice(const JoystickLink& link);

// How many joysticks the system's joystick driver supports; 0 when there is
// no joystick driver at all.
int JoystickDriverSlots();

// Whether the driver's joystick number `number` (0-based, in the order the
// devices are attached) answers a position query: a device is plugged in there.
bool JoystickAnswers(int number);

// Makes the joystick driver re-read its configuration.
void RefreshJoystickConfiguration();

// Called from the event pump when a joystick is plugged in while the game
// runs, with its device number for OpenJoystickDevice. Devices the game
// already has open are not reported again.
using JoystickArrived = void (*)(int device);
void SetJoystickArrivalHandler(JoystickArrived handler);

}  // namespace platform
