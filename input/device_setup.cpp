#include "base/message_box.h"
#include "base/devices.h"
#include "input/input.h"
#include "input/pad_devices.h"

int JoystickCount = 0;
bool InputSystemOpen = false;
bool KeyboardOpen = false;
foreground::JoystickHandle JoystickDevices[kMaxJoysticks] = {};

namespace {

void CloseInputSystem() {
  devices::SetJoystickArrivalHandler(nullptr);
  devices::CloseInputSystem();
  InputSystemOpen = false;
}

}  // namespace

// Keeps the n-th joystick device only when the driver's joystick number n
// answers, which passes over devices that are installed but not plugged in.
bool EnumJoystick(int device) {
  foreground::JoystickHandle joystick = devices::OpenJoystick(device);
  if (joystick == 0) return true;
  if (devices::JoystickDriverSlots() == 0) {
    // Without a joystick driver no joystick is kept at all.
    devices::CloseJoystick(joystick);
    return false;
  }
  if (!devices::JoystickAnswers(JoystickCount)) {
    // Not kept; the next device found is offered the same place.
    devices::CloseJoystick(joystick);
    return true;
  }
  JoystickDevices[JoystickCount] = joystick;
  ++JoystickCount;
  return JoystickCount < kMaxJoysticks;
}

void Input::InitInput() {
  if (!devices::OpenInputSystem()) {
    MessageOut("0");
    return;
  }
  InputSystemOpen = true;

  switch (devices::OpenKeyboard()) {
    case platform::KeyboardFault::NoFault:
      break;
    case platform::KeyboardFault::NoDevice:
      CloseInputSystem();
      MessageOut("1");
      return;
    case platform::KeyboardFault::NoKeyState:
      CloseInputSystem();
      MessageOut("2");
      return;
    case platform::KeyboardFault::NoWindowLink:
      CloseInputSystem();
      MessageOut("3");
      return;
  }
  KeyboardOpen = true;
  // May fail while the window is not yet active; the first read takes it.
  devices::AcquireKeyboard();

  for (foreground::JoystickHandle& joystick : JoystickDevices) joystick = 0;
  JoystickCount = 0;
  devices::ListJoysticks(EnumJoystick);

  for (int i = 0; i < JoystickCount; ++i) {
    foreground::JoystickHandle joystick = JoystickDevices[i];
    if (!devices::SetUpJoystick(joystick)) {
      // The joysticks before this one stay usable, this one and the ones
      // after it read as nothing down; the count stays as found.
      devices::CloseJoystick(joystick);
      JoystickDevices[i] = 0;
      CloseInputSystem();
      MessageOut("12");
      return;
    }
    devices::AcquireJoystick(joystick);
  }
  devices::SetJoystickArrivalHandler(JoystickPluggedIn);
}

// A joystick plugged in during the game takes the place of the first one that
// was unplugged, so a player who reconnects a controller gets the same pad
// back; otherwise it becomes the next pad, up to six.
void JoystickPluggedIn(int device) {
  if (!InputSystemOpen) return;
  int slot = 0;
  while (slot < JoystickCount && devices::JoystickAttached(JoystickDevices[slot])) ++slot;
  if (slot >= kMaxJoysticks) return;

  foreground::JoystickHandle joystick = devices::OpenJoystick(device);
  if (joystick == 0) return;
  if (!devices::SetUpJoystick(joystick)) {
    devices::CloseJoystick(joystick);
    return;
  }
  devices::AcquireJoystick(joystick);
  devices::CloseJoystick(JoystickDevices[slot]);
  JoystickDevices[slot] = joystick;
  if (slot == JoystickCount) ++JoystickCount;
}

void Input::ReleaseInput() {
  devices::SetJoystickArrivalHandler(nullptr);
  if (KeyboardOpen) {
    devices::CloseKeyboard();
    KeyboardOpen = false;
  }
  for (int i = 0; i < JoystickCount && i < kMaxJoysticks; ++i) {
    if (JoystickDevices[i] == 0) continue;
    devices::CloseJoystick(JoystickDevices[i]);
    JoystickDevices[i] = 0;
  }
  if (InputSystemOpen) {
    devices::CloseInputSystem();
    InputSystemOpen = false;
  }
}
