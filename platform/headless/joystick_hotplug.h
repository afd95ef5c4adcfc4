// Plugging scripted joysticks in and out while a headless run goes on, as a
// player does with a controller; the game hears of an arrival as it would
// from the event pump.
#pragma once

namespace headless {

// Attaches the next scripted joystick (Devices().joystickCount rises) and
// reports it to the game. False when all eight are attached.
bool PlugInJoystick();

// Detaches scripted joystick `joystick`: a handle opened on it reads as
// failed from then on, even if the joystick comes back.
void UnplugJoystick(int joystick);

// Attaches an unplugged joystick again, as a new device, and reports it.
void ReplugJoystick(int joystick);

// Every scripted joystick plugged in again, as at the start of a run.
void ResetJoystickPlugs();

}  // namespace headless
