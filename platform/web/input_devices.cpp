// Input devices in a browser page: the keyboard state the page's key events
// keep (window.cpp), and gamepads through the Gamepad API: those in the
// standard layout like the desktop's game controllers, others by their raw
// axes and buttons.
#include "platform/input_devices.h"

#include <emscripten/html5.h>

#include <cstring>

#include "platform/web/web_page.h"

namespace {

// The Gamepad API numbers at most four pads in most browsers; room for more.
constexpr int kDriverSlots = 16;

bool SystemOpen = false;

// A pad unplugged and plugged in again is a new device, even at the same
// index: each disconnection starts a new connection there.
int Connection[kDriverSlots] = {};
bool Reported[kDriverSlots] = {};  // this connection was listed or announced

platform::JoystickArrived ArrivalHandler = nullptr;
bool CallbacksSet = false;

bool ReadPad(int index, EmscriptenGamepadEvent* pad) {
  if (index < 0 || index >= kDriverSlots) return false;
  if (emscripten_sample_gamepad_data() != EMSCRIPTEN_RESULT_SUCCESS) return false;
  if (index >= emscripten_get_num_gamepads()) return false;
  return emscripten_get_gamepad_status(index, pad) == EMSCRIPTEN_RESULT_SUCCESS && pad->connected;
}

// Gamepad axes run from -1 to 1; in millionths here.
platform::PadAxis Axis(const EmscriptenGamepadEvent& pad, int axis) {
  if (axis >= pad.numAxes) return {};
  double value = pad.axis[axis];
  if (value > 1) value = 1;
  if (value < -1) value = -1;
  return platform::PadAxis{static_cast<int>(value * 1000000), 1000000, 1000000};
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

bool OpenInputDevices() {
  if (!CallbacksSet) {
    // Browsers without the Gamepad API refuse these; the keyboard still works.
    emscripten_set_gamepadconnected_callback(nullptr, EM_FALSE, OnConnected);
    emscripten_set_gamepaddisconnected_callback(nullptr, EM_FALSE, OnDisconnected);
    CallbacksSet = true;
  }
  SystemOpen = true;
  return true;
}

void CloseInputDevices() { SystemOpen = false; }

KeyboardFault KeyboardFaultOnOpen() { return KeyboardFault::NoFault; }

void ReadKeyState(std::uint8_t (&keys)[256]) { std::memcpy(keys, web::KeyState(), sizeof keys); }

void ListJoysticks(JoystickFound found) {
  if (!SystemOpen || found == nullptr) return;
  for (int index = 0; index < kDriverSlots; ++index) {
    EmscriptenGamepadEvent pad;
    if (!ReadPad(index, &pad)) continue;
    Reported[index] = true;
    if (!found(index)) return;
  }
}

bool OpenJoystickDevice(int device, JoystickLink* link) {
  EmscriptenGamepadEvent pad;
  if (!SystemOpen || !ReadPad(device, &pad)) return false;
  Reported[device] = true;
  *link = JoystickLink{device, Connection[device]};
  return true;
}

bool SetUpJoystickDevice(const JoystickLink&) { return true; }

bool JoystickDeviceAttached(const JoystickLink& link) {
  EmscriptenGamepadEvent state;
  return link.connection == Connection[link.device] && ReadPad(link.device, &state);
}

bool ReadJoystickDevice(const JoystickLink& link, RawPadState* state) {
  EmscriptenGamepadEvent pad;
  if (link.connection != Connection[link.device] || !ReadPad(link.device, &pad)) return false;
  *state = RawPadState{};
  // The standard layout numbers its buttons as PadButton does.
  state->standard = std::strcmp(pad.mapping, "standard") == 0;
  state->x = Axis(pad, 0);
  state->y = Axis(pad, 1);
  for (int b = 0; b < 32 && b < pad.numButtons; ++b)
    if (pad.digitalButton[b]) state->buttons |= 1u << b;
  return true;
}

void CloseJoystickDevice(const JoystickLink&) {}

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
