// Input devices in a browser page: the keyboard state the page's key events
// keep (window.cpp), and gamepads through the Gamepad API: those in the
// standard layout like the desktop's game controllers, others by their raw
// axes and buttons. Both are foreground devices: while the page is hidden a
// read reports the input as lost, and a device can be acquired only once it
// is visible again.
#include "platform/input_devices.h"

#include <emscripten/html5.h>

#include <cstring>

#include "platform/web/web_page.h"

namespace {

// The Gamepad API numbers at most four pads in most browsers; room for more.
constexpr int kDriverSlots = 16;
constexpr int kMaxHandles = 16;

bool SystemOpen = false;
bool KeyboardOpened = false;
bool KeyboardAcquired = false;

// A pad unplugged and plugged in again is a new device, even at the same
// index: each disconnection starts a new connection there.
int Connection[kDriverSlots] = {};
bool Reported[kDriverSlots] = {};  // this connection was listed or announced

struct OpenPad {
  bool used = false;
  int index = 0;
  int connection = 0;
  bool setUp = false;
  bool acquired = false;
};
OpenPad Handles[kMaxHandles];

platform::JoystickArrived ArrivalHandler = nullptr;
bool CallbacksSet = false;

bool ReadPad(int index, EmscriptenGamepadEvent* pad) {
  if (index < 0 || index >= kDriverSlots) return false;
  if (emscripten_sample_gamepad_data() != EMSCRIPTEN_RESULT_SUCCESS) return false;
  if (index >= emscripten_get_num_gamepads()) return false;
  return emscripten_get_gamepad_status(index, pad) == EMSCRIPTEN_RESULT_SUCCESS && pad->connected;
}

OpenPad* Lookup(platform::JoystickHandle handle) {
  if (handle < 1 || handle > kMaxHandles || !Handles[handle - 1].used) return nullptr;
  return &Handles[handle - 1];
}

bool Attached(const OpenPad& pad) {
  EmscriptenGamepadEvent state;
  return pad.connection == Connection[pad.index] && ReadPad(pad.index, &state);
}

// Gamepad axes run from -1 to 1; the game's from -1000 to 1000, cut toward 0.
int ScaleAxis(double value) {
  if (value > 1) value = 1;
  if (value < -1) value = -1;
  return static_cast<int>(value * 1000);
}

// A thumbstick never comes back exactly to its centre, and the game takes
// any reading off 0 as a direction (and a diagonal hides left and right):
// each axis of a standard pad's stick reads 0 inside the rest band of a
// typical pad, as on the desktop. Raw axes and the d-pad read as they are.
constexpr double kStickRest = 7849.0 / 32767.0;

int StickAxis(double value) { return value > -kStickRest && value < kStickRest ? 0 : ScaleAxis(value); }

bool Button(const EmscriptenGamepadEvent& pad, int b) { return b < pad.numButtons && pad.digitalButton[b]; }

int DpadAxis(const EmscriptenGamepadEvent& pad, int negative, int positive) {
  const bool minus = Button(pad, negative), plus = Button(pad, positive);
  if (minus == plus) return 0;
  return minus ? -1000 : 1000;
}

// The standard layout: buttons 0 A, 1 B, 2 X, 3 Y, 4 and 5 the shoulders,
// 8 back, 9 start, 12 to 15 the d-pad; axes 0 and 1 the left stick.
constexpr int kStandardButtons[8] = {0, 1, 2, 3, 4, 5, 8, 9};
constexpr int kDpadUp = 12, kDpadDown = 13, kDpadLeft = 14, kDpadRight = 15;

void ReadStandard(const EmscriptenGamepadEvent& pad, platform::JoystickReading* reading) {
  // While the d-pad is pressed it alone gives the position.
  if (Button(pad, kDpadUp) || Button(pad, kDpadDown) || Button(pad, kDpadLeft) || Button(pad, kDpadRight)) {
    reading->x = DpadAxis(pad, kDpadLeft, kDpadRight);
    reading->y = DpadAxis(pad, kDpadUp, kDpadDown);
  } else {
    reading->x = pad.numAxes > 0 ? StickAxis(pad.axis[0]) : 0;
    reading->y = pad.numAxes > 1 ? StickAxis(pad.axis[1]) : 0;
  }
  for (int b = 0; b < 8; ++b) reading->buttons[b] = Button(pad, kStandardButtons[b]) ? 0x80 : 0;
}

void ReadRaw(const EmscriptenGamepadEvent& pad, platform::JoystickReading* reading) {
  reading->x = pad.numAxes > 0 ? ScaleAxis(pad.axis[0]) : 0;
  reading->y = pad.numAxes > 1 ? ScaleAxis(pad.axis[1]) : 0;
  for (int b = 0; b < 8; ++b) reading->buttons[b] = Button(pad, b) ? 0x80 : 0;
}

EM_BOOL OnConnected(int, const EmscriptenGamepadEvent* pad, void*) {
  const int index = static_cast<int>(pad->index);
  if (index < 0 || index >= kDriverSlots || Reported[index]) return EM_FALSE;
  Reported[index] = true;
  if (ArrivalHandler) ArrivalHandler(index);
  return EM_FALSE;
}

EM_BOOL OnDisconnected(int, const EmscriptenGamepadEvent* pad, void*) {
  const int index = static_cast<int>(pad->index);
  if (index < 0 || index >= kDriverSlots) return EM_FALSE;
  ++Connection[index];
  Reported[index] = false;
  return EM_FALSE;
}

}  // namespace

namespace platform {

bool OpenInputSystem() {
  if (!CallbacksSet) {
    // Browsers without the Gamepad API refuse these; the keyboard still works.
    emscripten_set_gamepadconnected_callback(nullptr, EM_FALSE, OnConnected);
    emscripten_set_gamepaddisconnected_callback(nullptr, EM_FALSE, OnDisconnected);
    CallbacksSet = true;
  }
  SystemOpen = true;
  return true;
}

void CloseInputSystem() { SystemOpen = false; }

KeyboardOpen OpenKeyboard() {
  if (!SystemOpen) return KeyboardOpen::NoDevice;
  KeyboardOpened = true;
  KeyboardAcquired = false;
  return KeyboardOpen::Ok;
}

bool AcquireKeyboard() {
  KeyboardAcquired = KeyboardOpened && web::PageVisible();
  return KeyboardAcquired;
}

InputRead ReadKeyboard(std::uint8_t (&keys)[256]) {
  if (!KeyboardOpened) return InputRead::Failed;
  if (!web::PageVisible()) KeyboardAcquired = false;
  if (!KeyboardAcquired) return InputRead::InputLost;
  std::memcpy(keys, web::KeyState(), sizeof keys);
  return InputRead::Ok;
}

void CloseKeyboard() {
  KeyboardOpened = false;
  KeyboardAcquired = false;
}

void ListJoysticks(JoystickFound found) {
  if (!SystemOpen || found == nullptr) return;
  for (int index = 0; index < kDriverSlots; ++index) {
    EmscriptenGamepadEvent pad;
    if (!ReadPad(index, &pad)) continue;
    Reported[index] = true;
    if (!found(index)) return;
  }
}

JoystickHandle OpenJoystick(int device) {
  EmscriptenGamepadEvent pad;
  if (!SystemOpen || !ReadPad(device, &pad)) return 0;
  for (int i = 0; i < kMaxHandles; ++i) {
    if (Handles[i].used) continue;
    Handles[i] = OpenPad{true, device, Connection[device], false, false};
    Reported[device] = true;
    return i + 1;
  }
  return 0;
}

bool SetUpJoystick(JoystickHandle joystick) {
  OpenPad* pad = Lookup(joystick);
  if (pad == nullptr) return false;
  pad->setUp = true;
  return true;
}

bool AcquireJoystick(JoystickHandle joystick) {
  OpenPad* pad = Lookup(joystick);
  if (pad == nullptr || !pad->setUp || !Attached(*pad)) return false;
  pad->acquired = web::PageVisible();
  return pad->acquired;
}

InputRead ReadJoystick(JoystickHandle joystick, JoystickReading* reading) {
  OpenPad* pad = Lookup(joystick);
  if (pad == nullptr || reading == nullptr || !pad->setUp || pad->connection != Connection[pad->index])
    return InputRead::Failed;
  EmscriptenGamepadEvent state;
  if (!ReadPad(pad->index, &state)) return InputRead::Failed;
  if (!web::PageVisible()) pad->acquired = false;
  if (!pad->acquired) return InputRead::InputLost;
  *reading = JoystickReading{};
  if (std::strcmp(state.mapping, "standard") == 0) {
    ReadStandard(state, reading);
  } else {
    ReadRaw(state, reading);
  }
  return InputRead::Ok;
}

bool JoystickAttached(JoystickHandle joystick) {
  const OpenPad* pad = Lookup(joystick);
  return pad != nullptr && Attached(*pad);
}

void CloseJoystick(JoystickHandle joystick) {
  OpenPad* pad = Lookup(joystick);
  if (pad != nullptr) *pad = OpenPad{};
}

int JoystickDriverSlots() { return kDriverSlots; }

bool JoystickAnswers(int number) {
  // The driver counts the pads in the order they are attached.
  int seen = 0;
  for (int index = 0; index < kDriverSlots; ++index) {
    EmscriptenGamepadEvent pad;
    if (!ReadPad(index, &pad)) continue;
    if (seen++ == number) return true;
  }
  return false;
}

void RefreshJoystickConfiguration() { emscripten_sample_gamepad_data(); }

void SetJoystickArrivalHandler(JoystickArrived handler) { ArrivalHandler = handler; }

}  // namespace platform
