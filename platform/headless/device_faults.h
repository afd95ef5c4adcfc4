// Machines whose devices misbehave, for tests of how the game copes: each
// fault makes one step of opening or finding the devices fail.
#pragma once

namespace headless {

struct DeviceFaults {
  bool noDisplay = false;       // the display device cannot be opened
  bool noInputSystem = false;   // the input system cannot be opened
  bool noKeyboard = false;      // the keyboard cannot be opened
  bool noKeyState = false;      // it cannot be read as a key state
  bool noWindowLink = false;    // it cannot be bound to the window
  bool noJoystickDriver = false;   // no joystick driver: no slots at all
  int unopenableJoystick = -1;     // this joystick device cannot be opened
  int refusedJoystick = -1;        // this joystick device refuses its set-up
  int silentJoystickNumber = -1;   // the driver's joystick number that does not answer
};

// The faults in force; all off unless a test sets them.
DeviceFaults& Faults();

}  // namespace headless
