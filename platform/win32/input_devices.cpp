// Input on Win32.
//
// The keyboard: the 256-byte key state in DIK numbering, which is the
// keyboard's own set-1 scan code (the extended keys with 0x80 added). It is
// kept from the key messages the window receives, whose lParam carries the
// scan code of the physical key, so the keys keep their places on every
// layout. A window that is not active gets no keys: its state is emptied when
// it loses the activation, and the reads report lost input until the
// keyboard is acquired again.
//
// Joysticks: the XInput controllers (device numbers 0 to 3, the XInput
// user slots), in the layout of a standard pad as on the other platforms,
// then the other joysticks of the winmm joystick driver (device numbers
// 4 + the driver's joystick id), read by their first two axes and first eight
// buttons. Windows also lists an XInput controller among the winmm
// joysticks; those made by Microsoft are left out there so they do not count
// twice. A controller plugged in while the game runs is looked for when the
// system announces a change of its devices (WM_DEVICECHANGE), for a few
// seconds while the driver sets it up; the game never polls absent devices
// on every frame, which is slow on some systems.
#include "platform/input_devices.h"

#include <cstring>
#include <initializer_list>

#include "platform/win32/joystick_map.h"
#include "platform/win32/key_scan.h"
#include "platform/win32/win32_window.h"
#include "platform/win32/winmm_joysticks.h"

#include <xinput.h>

namespace {

constexpr int kXInputSlots = 4;
constexpr int kMaxDevices = kXInputSlots + 16;
constexpr WORD kMicrosoftVendor = 0x045E;

bool SystemOpen = false;
std::uint8_t Keys[256] = {};
unsigned Deactivations = 0;

using XInputGetStateFn = DWORD(WINAPI*)(DWORD, XINPUT_STATE*);
XInputGetStateFn XInputGetStateFunction = nullptr;

// How many times each device is open for the game, and the calibration of
// each winmm joystick as it was when it was opened.
int OpenCount[kMaxDevices] = {};
JOYCAPSW Caps[kMaxDevices] = {};

// Whether each device number answered at the last look, for the arrivals.
bool Present[kMaxDevices] = {};
platform::JoystickArrived ArrivalHandler = nullptr;

void LoadXInput() {
  if (XInputGetStateFunction) return;
  for (const wchar_t* name : {L"xinput1_4.dll", L"xinput1_3.dll", L"xinput9_1_0.dll"}) {
    if (HMODULE module = LoadLibraryW(name)) {
      XInputGetStateFunction = reinterpret_cast<XInputGetStateFn>(
          reinterpret_cast<void*>(GetProcAddress(module, "XInputGetState")));
      if (XInputGetStateFunction) return;
      FreeLibrary(module);
    }
  }
}

bool XInputConnected(int slot, XINPUT_STATE* state = nullptr) {
  if (!XInputGetStateFunction) return false;
  XINPUT_STATE local{};
  return XInputGetStateFunction(static_cast<DWORD>(slot), state ? state : &local) == ERROR_SUCCESS;
}

bool WinmmAnswers(UINT id, JOYCAPSW* caps) {
  JOYCAPSW local{};
  JOYCAPSW* c = caps ? caps : &local;
  if (!platform::win32::WinmmJoystickCaps(id, c)) return false;
  // An XInput controller is read through XInput.
  if (XInputGetStateFunction && c->wMid == kMicrosoftVendor) return false;
  JOYINFOEX info{};
  info.dwSize = sizeof info;
  info.dwFlags = JOY_RETURNALL;
  return platform::win32::WinmmJoystickRead(id, &info);
}

int WinmmSlots() {
  const UINT n = platform::win32::WinmmJoystickSlots();
  return static_cast<int>(n < kMaxDevices - kXInputSlots ? n : kMaxDevices - kXInputSlots);
}

bool DeviceAnswers(int device) {
  if (device < 0 || device >= kMaxDevices) return false;
  if (device < kXInputSlots) return XInputConnected(device);
  return device - kXInputSlots < WinmmSlots() && WinmmAnswers(static_cast<UINT>(device - kXInputSlots), nullptr);
}

bool IsOpen(int device) { return OpenCount[device] > 0; }

// Arrivals are looked for until this tick count after a device change.
constexpr DWORD kLookAfterChangeMs = 3000;
DWORD LookUntil = 0;
bool Looking = false;

// Keeps the key state from the window's key messages. The window gets no
// keys while another application is active: they all read as up then.
void WatchKeys(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYUP: {
      const unsigned code = platform::win32::DikFromKeyMessage(lParam);
      if (code == 0) return;
      Keys[code] = (message == WM_KEYDOWN || message == WM_SYSKEYDOWN) ? 0x80 : 0;
      break;
    }
    case WM_ACTIVATEAPP:
      if (wParam == 0) {
        std::memset(Keys, 0, sizeof Keys);
        ++Deactivations;
      }
      break;
    case WM_KILLFOCUS:
      std::memset(Keys, 0, sizeof Keys);
      break;
    case WM_DEVICECHANGE:
      LookUntil = GetTickCount() + kLookAfterChangeMs;
      Looking = true;
      break;
  }
}

// A device that answers now and did not at the last look has been plugged
// in; one the game already has open is not reported again.
void LookForArrivals() {
  if (!SystemOpen || !Looking) return;
  if (static_cast<LONG>(GetTickCount() - LookUntil) > 0) Looking = false;
  for (int device = 0; device < kMaxDevices; ++device) {
    const bool answers = DeviceAnswers(device);
    const bool arrived = answers && !Present[device];
    Present[device] = answers;
    if (arrived && ArrivalHandler && !IsOpen(device)) ArrivalHandler(device);
  }
}

bool WatcherAdded = false;

}  // namespace

namespace platform {

bool OpenInputDevices() {
  LoadXInput();
  if (!WatcherAdded) {
    win32::AddMessageWatcher(WatchKeys);
    win32::AddPeriodicTask(LookForArrivals, 500);
    WatcherAdded = true;
  }
  SystemOpen = true;
  return true;
}

void CloseInputDevices() { SystemOpen = false; }

bool WindowActive() { return win32::AppIsActive(); }
unsigned WindowDeactivations() { return Deactivations; }

KeyboardFault KeyboardFaultOnOpen() {
  return win32::GameHwnd() ? KeyboardFault::NoFault : KeyboardFault::NoWindowLink;
}

void ReadKeyState(std::uint8_t (&keys)[256]) { std::memcpy(keys, Keys, sizeof keys); }

void ListJoysticks(JoystickFound found) {
  if (!SystemOpen || found == nullptr) return;
  int devices[kMaxDevices];
  int count = 0;
  for (int device = 0; device < kMaxDevices; ++device) {
    Present[device] = DeviceAnswers(device);
    if (Present[device]) devices[count++] = device;
  }
  for (int i = 0; i < count; ++i)
    if (!found(devices[i])) return;
}

bool OpenJoystickDevice(int device, JoystickLink* link) {
  if (!SystemOpen || !DeviceAnswers(device)) return false;
  if (device >= kXInputSlots &&
      !platform::win32::WinmmJoystickCaps(static_cast<UINT>(device - kXInputSlots), &Caps[device]))
    return false;
  ++OpenCount[device];
  *link = JoystickLink{device, 0};
  return true;
}

bool SetUpJoystickDevice(const JoystickLink&) { return true; }

bool JoystickDeviceAttached(const JoystickLink& link) { return DeviceAnswers(link.device); }

bool ReadJoystickDevice(const JoystickLink& link, RawPadState* state) {
  if (link.device < kXInputSlots) {
    XINPUT_STATE xinput{};
    if (!XInputConnected(link.device, &xinput)) return false;
    *state = win32::XInputPadState(xinput.Gamepad);
    return true;
  }
  JOYINFOEX info{};
  info.dwSize = sizeof info;
  // A hat that reports any angle is read as such, so its diagonals count.
  info.dwFlags = JOY_RETURNALL | ((Caps[link.device].wCaps & JOYCAPS_POVCTS) ? JOY_RETURNPOVCTS : 0);
  if (!platform::win32::WinmmJoystickRead(static_cast<UINT>(link.device - kXInputSlots), &info)) return false;
  *state = platform::win32::WinmmPadState(info, Caps[link.device]);
  return true;
}

void CloseJoystickDevice(const JoystickLink& link) {
  if (link.device >= 0 && link.device < kMaxDevices && OpenCount[link.device] > 0) --OpenCount[link.device];
}

int JoystickDriverSlots() { return kXInputSlots + WinmmSlots(); }

bool JoystickAnswers(int number) {
  if (number < 0) return false;
  int answering = 0;
  for (int device = 0; device < kMaxDevices; ++device)
    if (DeviceAnswers(device) && answering++ == number) return true;
  return false;
}

void RefreshJoystickConfiguration() { platform::win32::WinmmJoysticksChanged(); }

void SetJoystickArrivalHandler(JoystickArrived handler) { ArrivalHandler = handler; }

}  // namespace platform
