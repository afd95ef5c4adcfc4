// Input devices through SDL: the keyboard state by scancode, game controllers
// in their standard layout and other joysticks by their raw axes and buttons.
//
// Devices are foreground devices: while the game window has no focus, reads
// report lost input and a device can only be acquired again once it has.
#include "platform/input_devices.h"

#include <SDL.h>

#include <cstring>

#include "platform/sdl/scancode_map.h"
#include "platform/sdl/sdl_window.h"

namespace {

constexpr int kMaxHandles = 16;
constexpr int kDriverSlots = 16;
constexpr int kMaxSeen = 64;

bool SystemOpen = false;
bool JoystickSubsystem = false;  // SDL's joystick and controller subsystems are ours
bool KeyboardOpened = false;
bool KeyboardAcquired = false;

struct OpenDevice {
  SDL_GameController* controller = nullptr;  // set for a known game controller
  SDL_Joystick* joystick = nullptr;          // set for any other joystick
  SDL_JoystickID id = -1;
  bool setUp = false;
  bool acquired = false;
};
OpenDevice Handles[kMaxHandles];

// Joysticks already listed to the game or reported as arrived, by SDL
// instance: SDL also announces the devices present at start-up as arrivals,
// and the game must not take those a second time.
SDL_JoystickID Seen[kMaxSeen];
int SeenCount = 0;

platform::JoystickArrived ArrivalHandler = nullptr;
bool HandlerRegistered = false;

bool WasSeen(SDL_JoystickID id) {
  for (int i = 0; i < SeenCount; ++i)
    if (Seen[i] == id) return true;
  return false;
}

void MarkSeen(SDL_JoystickID id) {
  if (id < 0 || WasSeen(id)) return;
  if (SeenCount == kMaxSeen) {
    std::memmove(Seen, Seen + 1, sizeof(Seen[0]) * (kMaxSeen - 1));
    --SeenCount;
  }
  Seen[SeenCount++] = id;
}

// The subsystems go when SDL is shut down before the game's own release at
// process exit; the devices then are already gone with them.
bool SubsystemAlive() { return JoystickSubsystem && SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0; }

OpenDevice* Lookup(platform::JoystickHandle handle) {
  if (handle < 1 || handle > kMaxHandles) return nullptr;
  OpenDevice& device = Handles[handle - 1];
  if (device.controller == nullptr && device.joystick == nullptr) return nullptr;
  return &device;
}

bool Attached(const OpenDevice& device) {
  if (!SubsystemAlive()) return false;
  if (device.controller) return SDL_GameControllerGetAttached(device.controller) == SDL_TRUE;
  return SDL_JoystickGetAttached(device.joystick) == SDL_TRUE;
}

// SDL axes run from -32768 to 32767; the game's from -1000 to 1000. Values
// are cut toward zero, so only a stick exactly at rest reads 0.
int ScaleAxis(Sint16 value) { return value >= 0 ? value * 1000 / 32767 : value * 1000 / 32768; }

// A thumbstick never comes back exactly to its centre, and the game takes
// any reading off 0 as a direction; worse, a vertical wobble while the stick
// is pushed sideways makes a diagonal, which hides left and right from the
// game. So each axis of a controller's stick reads 0 until it is pushed past
// the rest band of a typical pad (the figure controller makers recommend for
// the left stick). Raw joysticks and the d-pad read exactly as they are.
constexpr int kStickRest = 7849;

int StickAxis(SDL_GameController* controller, SDL_GameControllerAxis axis) {
  Sint16 value = SDL_GameControllerGetAxis(controller, axis);
  if (value > -kStickRest && value < kStickRest) return 0;
  return ScaleAxis(value);
}

// -1000, 0 or 1000 from two opposite d-pad buttons.
int DpadAxis(SDL_GameController* controller, SDL_GameControllerButton negative, SDL_GameControllerButton positive) {
  bool minus = SDL_GameControllerGetButton(controller, negative) != 0;
  bool plus = SDL_GameControllerGetButton(controller, positive) != 0;
  if (minus == plus) return 0;
  return minus ? -1000 : 1000;
}

// Buttons 1 to 8 of a game controller.
constexpr SDL_GameControllerButton kControllerButtons[8] = {
    SDL_CONTROLLER_BUTTON_A,
    SDL_CONTROLLER_BUTTON_B,
    SDL_CONTROLLER_BUTTON_X,
    SDL_CONTROLLER_BUTTON_Y,
    SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
    SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
    SDL_CONTROLLER_BUTTON_BACK,
    SDL_CONTROLLER_BUTTON_START,
};

void ReadController(SDL_GameController* controller, platform::JoystickReading* reading) {
  // While the d-pad is pressed it alone gives the position, so a stick
  // resting a little off centre cannot turn a d-pad press into a diagonal.
  int dpadX = DpadAxis(controller, SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
  int dpadY = DpadAxis(controller, SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  bool dpad = SDL_GameControllerGetButton(controller, SDL_CONTROLLER_BUTTON_DPAD_UP) ||
              SDL_GameControllerGetButton(controller, SDL_CONTROLLER_BUTTON_DPAD_DOWN) ||
              SDL_GameControllerGetButton(controller, SDL_CONTROLLER_BUTTON_DPAD_LEFT) ||
              SDL_GameControllerGetButton(controller, SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
  if (dpad) {
    reading->x = dpadX;
    reading->y = dpadY;
  } else {
    reading->x = StickAxis(controller, SDL_CONTROLLER_AXIS_LEFTX);
    reading->y = StickAxis(controller, SDL_CONTROLLER_AXIS_LEFTY);
  }
  for (int b = 0; b < 8; ++b) reading->buttons[b] = SDL_GameControllerGetButton(controller, kControllerButtons[b]) ? 0x80 : 0;
}

void ReadRawJoystick(SDL_Joystick* joystick, platform::JoystickReading* reading) {
  int axes = SDL_JoystickNumAxes(joystick);
  reading->x = axes > 0 ? ScaleAxis(SDL_JoystickGetAxis(joystick, 0)) : 0;
  reading->y = axes > 1 ? ScaleAxis(SDL_JoystickGetAxis(joystick, 1)) : 0;
  int buttons = SDL_JoystickNumButtons(joystick);
  for (int b = 0; b < 8; ++b) reading->buttons[b] = b < buttons && SDL_JoystickGetButton(joystick, b) ? 0x80 : 0;
}

void OnEvent(const SDL_Event& event) {
  if (event.type != SDL_JOYDEVICEADDED || !SubsystemAlive()) return;
  int device = event.jdevice.which;
  SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(device);
  if (id < 0 || WasSeen(id)) return;
  MarkSeen(id);
  if (ArrivalHandler) ArrivalHandler(device);
}

}  // namespace

namespace platform {

bool OpenInputSystem() {
  // The keyboard comes with the window; joysticks need their subsystem, and
  // without it there simply are none.
  if (!JoystickSubsystem && SDL_InitSubSystem(SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER) == 0) {
    JoystickSubsystem = true;
  }
  if (!HandlerRegistered) {
    sdl::AddEventHandler(OnEvent);
    HandlerRegistered = true;
  }
  SystemOpen = true;
  return true;
}

void CloseInputSystem() {
  // Open devices stay usable; the subsystem itself goes at SDL's shutdown.
  SystemOpen = false;
}

KeyboardOpen OpenKeyboard() {
  if (!SystemOpen) return KeyboardOpen::NoDevice;
  KeyboardOpened = true;
  KeyboardAcquired = false;
  return KeyboardOpen::Ok;
}

bool AcquireKeyboard() {
  KeyboardAcquired = KeyboardOpened && sdl::GameWindowHasFocus();
  return KeyboardAcquired;
}

InputRead ReadKeyboard(std::uint8_t (&keys)[256]) {
  if (!KeyboardOpened) return InputRead::Failed;
  if (!sdl::GameWindowHasFocus()) KeyboardAcquired = false;
  if (!KeyboardAcquired) return InputRead::InputLost;
  int count = 0;
  const Uint8* state = SDL_GetKeyboardState(&count);
  std::memset(keys, 0, sizeof(keys));
  for (const sdl::ScancodeDik& key : sdl::kScancodeDik)
    if (key.scancode < count && state[key.scancode]) keys[key.dik] = 0x80;
  return InputRead::Ok;
}

void CloseKeyboard() {
  KeyboardOpened = false;
  KeyboardAcquired = false;
}

void ListJoysticks(JoystickFound found) {
  if (!SystemOpen || !SubsystemAlive() || found == nullptr) return;
  int count = SDL_NumJoysticks();
  for (int device = 0; device < count; ++device) MarkSeen(SDL_JoystickGetDeviceInstanceID(device));
  for (int device = 0; device < count; ++device)
    if (!found(device)) return;
}

JoystickHandle OpenJoystick(int device) {
  if (!SystemOpen || !SubsystemAlive() || device < 0 || device >= SDL_NumJoysticks()) return 0;
  for (int i = 0; i < kMaxHandles; ++i) {
    OpenDevice& slot = Handles[i];
    if (slot.controller || slot.joystick) continue;
    slot = OpenDevice{};
    if (SDL_IsGameController(device)) {
      slot.controller = SDL_GameControllerOpen(device);
      if (slot.controller) slot.id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(slot.controller));
    } else {
      slot.joystick = SDL_JoystickOpen(device);
      if (slot.joystick) slot.id = SDL_JoystickInstanceID(slot.joystick);
    }
    if (!slot.controller && !slot.joystick) return 0;
    MarkSeen(slot.id);
    return i + 1;
  }
  return 0;
}

bool SetUpJoystick(JoystickHandle joystick) {
  OpenDevice* device = Lookup(joystick);
  if (device == nullptr) return false;
  device->setUp = true;
  return true;
}

bool AcquireJoystick(JoystickHandle joystick) {
  OpenDevice* device = Lookup(joystick);
  if (device == nullptr || !device->setUp || !Attached(*device)) return false;
  device->acquired = sdl::GameWindowHasFocus();
  return device->acquired;
}

InputRead ReadJoystick(JoystickHandle joystick, JoystickReading* reading) {
  OpenDevice* device = Lookup(joystick);
  if (device == nullptr || reading == nullptr || !device->setUp || !Attached(*device)) return InputRead::Failed;
  if (!sdl::GameWindowHasFocus()) device->acquired = false;
  if (!device->acquired) return InputRead::InputLost;
  // Brings every open joystick's state up to this moment.
  SDL_JoystickUpdate();
  if (!Attached(*device)) return InputRead::Failed;
  *reading = JoystickReading{};
  if (device->controller) {
    ReadController(device->controller, reading);
  } else {
    ReadRawJoystick(device->joystick, reading);
  }
  return InputRead::Ok;
}

bool JoystickAttached(JoystickHandle joystick) {
  const OpenDevice* device = Lookup(joystick);
  return device != nullptr && Attached(*device);
}

void CloseJoystick(JoystickHandle joystick) {
  OpenDevice* device = Lookup(joystick);
  if (device == nullptr) return;
  if (SubsystemAlive()) {
    if (device->controller) SDL_GameControllerClose(device->controller);
    if (device->joystick) SDL_JoystickClose(device->joystick);
  }
  *device = OpenDevice{};
}

int JoystickDriverSlots() { return SubsystemAlive() ? kDriverSlots : 0; }

bool JoystickAnswers(int number) { return SubsystemAlive() && number >= 0 && number < SDL_NumJoysticks(); }

void RefreshJoystickConfiguration() {
  if (SubsystemAlive()) SDL_JoystickUpdate();
}

void SetJoystickArrivalHandler(JoystickArrived handler) { ArrivalHandler = handler; }

}  // namespace platform
