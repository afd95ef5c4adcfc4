// Input devices of a headless run: the keyboard and joysticks the script
// drives through Devices(). A deactivation marks every device lost; its next
// read says so once, as a foreground device does after being withheld.
#include "platform/input_devices.h"

#include <algorithm>

#include "platform/headless/device_faults.h"
#include "platform/headless/joystick_hotplug.h"
#include "platform/headless/scripted_devices.h"

namespace {

// The joystick driver of the machine the script describes: like the
// system's, it has room for sixteen joysticks.
constexpr int kDriverSlots = 16;
constexpr int kMaxHandles = 32;

bool SystemOpen = false;
bool KeyboardOpened = false;
bool KeyboardAcquired = false;

// Each time a scripted joystick is plugged in it is a new device: handles
// opened before remember the connection they were opened on.
bool Unplugged[headless::kMaxScriptJoysticks] = {};
int Connection[headless::kMaxScriptJoysticks] = {};

struct OpenJoystickSlot {
  bool used = false;
  int joystick = 0;
  int connection = 0;
  bool setUp = false;
  bool acquired = false;
};
OpenJoystickSlot Handles[kMaxHandles];

platform::JoystickArrived ArrivalHandler = nullptr;

int AttachedCount() {
  return std::clamp(headless::Devices().joystickCount, 0, headless::kMaxScriptJoysticks);
}

OpenJoystickSlot* Lookup(platform::JoystickHandle handle) {
  if (handle < 1 || handle > kMaxHandles || !Handles[handle - 1].used) return nullptr;
  return &Handles[handle - 1];
}

bool Attached(const OpenJoystickSlot& slot) {
  return slot.joystick < AttachedCount() && !Unplugged[slot.joystick] &&
         slot.connection == Connection[slot.joystick];
}

int AxisValue(int value) { return std::clamp(value, -1000, 1000); }

}  // namespace

namespace platform {

bool OpenInputSystem() {
  if (headless::Faults().noInputSystem) return false;
  SystemOpen = true;
  return true;
}

void CloseInputSystem() { SystemOpen = false; }

KeyboardOpen OpenKeyboard() {
  const headless::DeviceFaults& faults = headless::Faults();
  if (!SystemOpen || faults.noKeyboard) return KeyboardOpen::NoDevice;
  if (faults.noKeyState) return KeyboardOpen::NoKeyState;
  if (faults.noWindowLink) return KeyboardOpen::NoWindowLink;
  KeyboardOpened = true;
  KeyboardAcquired = false;
  return KeyboardOpen::Ok;
}

bool AcquireKeyboard() {
  if (!KeyboardOpened) return false;
  // The scripted window is active whenever the game can run a read.
  headless::Devices().keyboardLost = false;
  KeyboardAcquired = true;
  return true;
}

InputRead ReadKeyboard(std::uint8_t (&keys)[256]) {
  if (!KeyboardOpened) return InputRead::Failed;
  headless::ScriptedDevices& devices = headless::Devices();
  if (devices.keyboardLost) {
    devices.keyboardLost = false;
    KeyboardAcquired = false;
  }
  if (!KeyboardAcquired) return InputRead::InputLost;
  std::copy(devices.keys, devices.keys + 256, keys);
  return InputRead::Ok;
}

void CloseKeyboard() {
  KeyboardOpened = false;
  KeyboardAcquired = false;
}

void ListJoysticks(JoystickFound found) {
  if (!SystemOpen || found == nullptr) return;
  for (int joystick = 0; joystick < AttachedCount(); ++joystick) {
    if (Unplugged[joystick]) continue;
    if (!found(joystick)) return;
  }
}

JoystickHandle OpenJoystick(int device) {
  if (!SystemOpen || device < 0 || device >= AttachedCount() || Unplugged[device]) return 0;
  if (device == headless::Faults().unopenableJoystick) return 0;
  for (int i = 0; i < kMaxHandles; ++i) {
    if (Handles[i].used) continue;
    Handles[i] = OpenJoystickSlot{true, device, Connection[device], false, false};
    return i + 1;
  }
  return 0;
}

bool SetUpJoystick(JoystickHandle joystick) {
  OpenJoystickSlot* slot = Lookup(joystick);
  if (slot == nullptr || slot->joystick == headless::Faults().refusedJoystick) return false;
  slot->setUp = true;
  return true;
}

bool AcquireJoystick(JoystickHandle joystick) {
  OpenJoystickSlot* slot = Lookup(joystick);
  if (slot == nullptr || !slot->setUp || !Attached(*slot)) return false;
  headless::Devices().joystickLost[slot->joystick] = false;
  slot->acquired = true;
  return true;
}

InputRead ReadJoystick(JoystickHandle joystick, JoystickReading* reading) {
  OpenJoystickSlot* slot = Lookup(joystick);
  if (slot == nullptr || reading == nullptr || !slot->setUp || !Attached(*slot)) return InputRead::Failed;
  headless::ScriptedDevices& devices = headless::Devices();
  if (devices.joystickLost[slot->joystick]) {
    devices.joystickLost[slot->joystick] = false;
    slot->acquired = false;
  }
  if (!slot->acquired) return InputRead::InputLost;
  const headless::ScriptedJoystick& source = devices.joysticks[slot->joystick];
  reading->x = AxisValue(source.x);
  reading->y = AxisValue(source.y);
  for (int b = 0; b < 8; ++b) reading->buttons[b] = source.buttons[b] ? 0x80 : 0;
  return InputRead::Ok;
}

bool JoystickAttached(JoystickHandle joystick) {
  const OpenJoystickSlot* slot = Lookup(joystick);
  return slot != nullptr && Attached(*slot);
}

void CloseJoystick(JoystickHandle joystick) {
  if (OpenJoystickSlot* slot = Lookup(joystick)) *slot = OpenJoystickSlot{};
}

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
