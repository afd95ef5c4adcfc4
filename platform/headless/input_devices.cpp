// Input devices of a headless run: the keyboard and joysticks the script
// drives through Devices(). The scripted window is active whenever the game
// can run a read; a deactivation counts as the window having been left.
#include "platform/input_devices.h"

#include <algorithm>

#include "platform/headless/device_faults.h"
#include "platform/headless/joystick_hotplug.h"
#include "platform/headless/scripted_devices.h"

namespace {

// The joystick driver of the machine the script describes: like the
// system's, it has room for sixteen joysticks.
constexpr int kDriverSlots = 16;

bool SystemOpen = false;

// Each time a scripted joystick is plugged in it is a new device: links
// opened before remember the connection they were opened on.
bool Unplugged[headless::kMaxScriptJoysticks] = {};
int Connection[headless::kMaxScriptJoysticks] = {};

platform::JoystickArrived ArrivalHandler = nullptr;

int AttachedCount() {
  return std::clamp(headless::Devices().joystickCount, 0, headless::kMaxScriptJoysticks);
}

}  // namespace

namespace platform {

bool WindowActive() { return true; }

unsigned WindowDeactivations() { return headless::Devices().deactivations; }

bool OpenInputDevices() {
  if (headless::Faults().noInputSystem) return false;
  SystemOpen = true;
  return true;
}

void CloseInputDevices() { SystemOpen = false; }

KeyboardFault KeyboardFaultOnOpen() {
  const headless::DeviceFaults& faults = headless::Faults();
  if (faults.noKeyboard) return KeyboardFault::NoDevice;
  if (faults.noKeyState) return KeyboardFault::NoKeyState;
  if (faults.noWindowLink) return KeyboardFault::NoWindowLink;
  return KeyboardFault::NoFault;
}

void ReadKeyState(std::uint8_t (&keys)[256]) {
  const headless::ScriptedDevices& devices = headless::Devices();
  std::copy(devices.keys, devices.keys + 256, keys);
}

void ListJoysticks(JoystickFound found) {
  if (!SystemOpen || found == nullptr) return;
  for (int joystick = 0; joystick < AttachedCount(); ++joystick) {
    if (Unplugged[joystick]) continue;
    if (!found(joystick)) return;
  }
}

bool OpenJoystickDevice(int device, JoystickLink* link) {
  if (!SystemOpen || device < 0 || device >= AttachedCount() || Unplugged[device]) return false;
  if (device == headless::Faults().unopenableJoystick) return false;
  *link = JoystickLink{device, Connection[device]};
  return true;
}

bool SetUpJoystickDevice(const JoystickLink& link) { return link.device != headless::Faults().refusedJoystick; }

bool JoystickDeviceAttached(const JoystickLink& link) {
  return link.device >= 0 && link.device < AttachedCount() && !Unplugged[link.device] &&
         link.connection == Connection[link.device];
}

bool ReadJoystickDevice(const JoystickLink& link, RawPadState* state) {
  if (!JoystickDeviceAttached(link)) return false;
  const headless::ScriptedJoystick& source = headless::Devices().joysticks[link.device];
  *state = RawPadState{};
  state->stick = false;  // the script's values are exact
  state->x = PadAxis{source.x, 1000, 1000};
  state->y = PadAxis{source.y, 1000, 1000};
  for (int b = 0; b < 8; ++b)
    if (source.buttons[b]) state->buttons |= 1u << b;
  return true;
}

void CloseJoystickDevice(const JoystickLink&) {}

int JoystickDriverSlots() { return headless::Faults().noJoystickDriver ? 0 : kDriverSlots; }

bool JoystickAnswers(int number) {
  if (number < 0 || number == headless::Faults().silentJoystickNumber) return false;
  int plugged = 0;
  for (int joystick = 0; joystick < AttachedCount(); ++joystick)
    if (!Unplugged[joystick]) ++plugged;
  return number < plugged;
}

void RefreshJoystickConfiguration() {}

void SetJoystickArrivalHandler(JoystickArrived handler) { ArrivalHandler = handler; }

}  // namespace platform

namespace headless {

bool PlugInJoystick() {
  ScriptedDevices& devices = Devices();
  if (devices.joystickCount < 0) devices.joystickCount = 0;
  if (devices.joystickCount >= kMaxScriptJoysticks) return false;
  int joystick = devices.joystickCount++;
  Unplugged[joystick] = false;
  ++Connection[joystick];
  if (ArrivalHandler) ArrivalHandler(joystick);
  return true;
}

void UnplugJoystick(int joystick) {
  if (joystick < 0 || joystick >= kMaxScriptJoysticks) return;
  Unplugged[joystick] = true;
}

void ReplugJoystick(int joystick) {
  if (joystick < 0 || joystick >= AttachedCount() || !Unplugged[joystick]) return;
  Unplugged[joystick] = false;
  ++Connection[joystick];
  if (ArrivalHandler) ArrivalHandler(joystick);
}

void ResetJoystickPlugs() {
  for (int joystick = 0; joystick < kMaxScriptJoysticks; ++joystick) {
    Unplugged[joystick] = false;
    ++Connection[joystick];
  }
}

DeviceFaults& Faults() {
  static DeviceFaults faults;
  return faults;
}

}  // namespace headless
