/*
 * Decides on every read whether the game may see the keyboard or a joystick, on top of the
 * platform's own device calls. A device is opened first, a joystick is then set up, and either one
 * must be acquired before a read returns Ok. Acquiring notes the window's deactivation count, and
 * each read compares it with the current one, so leaving the window is noticed even between two
 * polls. All state is file-wide and has no lock.
 */
#include "base/foreground_devices.h"

#include "base/pad_mapping.h"

namespace foreground {
namespace {

constexpr int kMaxHandles = 32;

// A device taken for the game: while the window stays active from then on.
struct Taken {
  bool acquired = false;
  unsigned deactivations = 0;  // the window's count when it was taken

  // With the window inactive this leaves acquired false, and the acquire functions report that as
  // failure.
  void Take() {
    acquired = platform::WindowActive();
    deactivations = platform::WindowDeactivations();
  }
  // Let go of when the window is inactive now or has been since.
  bool Held() {
    // Comparing counts catches a window that was left and entered again between reads: taken at 3
    // and read at 4 is lost. The loss sticks until the next Take.
    if (!platform::WindowActive() || deactivations != platform::WindowDeactivations()) acquired = false;
    return acquired;
  }
};

bool SystemOpen = false;
bool KeyboardOpened = false;
Taken Keyboard;

struct OpenJoystickSlot {
  bool used = false;
  bool setUp = false;
  bool attached = false;  // false for good once a read found it gone
  platform::JoystickLink link;
  Taken taken;
};
OpenJoystickSlot Handles[kMaxHandles];

// A handle is the slot index plus one, which leaves 0 free for no joystick: 32 is slot 31, 33 is
// refused.
OpenJoystickSlot* Lookup(JoystickHandle handle) {
  if (handle < 1 || handle > kMaxHandles || !Handles[handle - 1].used) return nullptr;
  return &Handles[handle - 1];
}

// Once false the device is not asked again, so plugging it back in does not revive the handle; it
// must be opened anew.
bool Attached(OpenJoystickSlot& slot) {
  if (slot.attached && !platform::JoystickDeviceAttached(slot.link)) slot.attached = false;
  return slot.attached;
}

}  // namespace

bool OpenSystem() {
  SystemOpen = platform::OpenInputDevices();
  return SystemOpen;
}

void CloseSystem() {
  // Open devices stay usable.
  platform::CloseInputDevices();
  SystemOpen = false;
}

platform::KeyboardFault OpenKeyboard() {
  if (!SystemOpen) return platform::KeyboardFault::NoDevice;
  const platform::KeyboardFault fault = platform::KeyboardFaultOnOpen();
  if (fault != platform::KeyboardFault::NoFault) return fault;
  KeyboardOpened = true;
  Keyboard = Taken{};
  return fault;
}

bool AcquireKeyboard() {
  if (!KeyboardOpened) return false;
  Keyboard.Take();
  return Keyboard.acquired;
}

InputRead ReadKeyboard(std::uint8_t (&keys)[256]) {
  if (!KeyboardOpened) return InputRead::Failed;
  if (!Keyboard.Held()) return InputRead::InputLost;
  platform::ReadKeyState(keys);
  return InputRead::Ok;
}

void CloseKeyboard() {
  KeyboardOpened = false;
  Keyboard = Taken{};
}

JoystickHandle OpenJoystick(int device) {
  if (!SystemOpen || device < 0) return 0;
  for (int i = 0; i < kMaxHandles; ++i) {
    OpenJoystickSlot& slot = Handles[i];
    if (slot.used) continue;
    // Opened into a local, so a refusal leaves the slot free.
    platform::JoystickLink link;
    if (!platform::OpenJoystickDevice(device, &link)) return 0;
    slot = OpenJoystickSlot{};
    slot.used = true;
    slot.attached = true;
    slot.link = link;
    return i + 1;
  }
  return 0;
}

bool SetUpJoystick(JoystickHandle joystick) {
  OpenJoystickSlot* slot = Lookup(joystick);
  if (slot == nullptr || !platform::SetUpJoystickDevice(slot->link)) return false;
  slot->setUp = true;
  return true;
}

bool AcquireJoystick(JoystickHandle joystick) {
  OpenJoystickSlot* slot = Lookup(joystick);
  if (slot == nullptr || !slot->setUp || !Attached(*slot)) return false;
  slot->taken.Take();
  return slot->taken.acquired;
}

InputRead ReadJoystick(JoystickHandle joystick, JoystickReading* reading) {
  OpenJoystickSlot* slot = Lookup(joystick);
  if (slot == nullptr || reading == nullptr || !slot->setUp || !Attached(*slot)) return InputRead::Failed;
  // Tested after attachment, so an unplugged joystick reads Failed, not InputLost, which would
  // tell the caller to acquire it again.
  if (!slot->taken.Held()) return InputRead::InputLost;
  platform::RawPadState state;
  if (!platform::ReadJoystickDevice(slot->link, &state)) {
    slot->attached = false;
    return InputRead::Failed;
  }
  *reading = ReadingOfPad(state);
  return InputRead::Ok;
}

bool JoystickAttached(JoystickHandle joystick) {
  OpenJoystickSlot* slot = Lookup(joystick);
  return slot != nullptr && Attached(*slot);
}

void CloseJoystick(JoystickHandle joystick) {
  OpenJoystickSlot* slot = Lookup(joystick);
  if (slot == nullptr) return;
  platform::CloseJoystickDevice(slot->link);
  *slot = OpenJoystickSlot{};
}

}  // namespace foreground
