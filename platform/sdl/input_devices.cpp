// Input devices through SDL: the keyboard state by scancode, game controllers
// in their standard layout and other joysticks by their raw axes and buttons.
#include "platform/input_devices.h"

#include <SDL.h>

#include <cstring>

#include "platform/sdl/scancode_map.h"
#include "platform/sdl/sdl_window.h"

namespace {

constexpr int kDriverSlots = 16;
constexpr int kMaxSeen = 64;

bool SystemOpen = false;
bool JoystickSubsystem = false;  // SDL's joystick and controller subsystems are ours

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

// An opened device is known by its SDL instance: a game controller when SDL
// knows its layout, else a plain joystick.
SDL_JoystickID InstanceOf(const platform::JoystickLink& link) {
  return static_cast<SDL_JoystickID>(link.connection);
}

bool Attached(const platform::JoystickLink& link) {
  if (!SubsystemAlive()) return false;
  if (SDL_GameController* controller = SDL_GameControllerFromInstanceID(InstanceOf(link)))
    return SDL_GameControllerGetAttached(controller) == SDL_TRUE;
  SDL_Joystick* joystick = SDL_JoystickFromInstanceID(InstanceOf(link));
  return joystick != nullptr && SDL_JoystickGetAttached(joystick) == SDL_TRUE;
}

// SDL axes run from -32768 to 32767.
platform::PadAxis Axis(Sint16 value) { return platform::PadAxis{value, 32768, 32767}; }

// SDL's controller buttons as the standard pad's.
struct ButtonRole {
  SDL_GameControllerButton button;
  platform::PadButton role;
};
constexpr ButtonRole kButtonRoles[] = {
    {SDL_CONTROLLER_BUTTON_A, platform::PadA},
    {SDL_CONTROLLER_BUTTON_B, platform::PadB},
    {SDL_CONTROLLER_BUTTON_X, platform::PadX},
    {SDL_CONTROLLER_BUTTON_Y, platform::PadY},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, platform::PadLeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, platform::PadRightShoulder},
    {SDL_CONTROLLER_BUTTON_BACK, platform::PadBack},
    {SDL_CONTROLLER_BUTTON_START, platform::PadStart},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, platform::PadLeftStickButton},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, platform::PadRightStickButton},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, platform::PadDpadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, platform::PadDpadDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, platform::PadDpadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, platform::PadDpadRight},
    {SDL_CONTROLLER_BUTTON_GUIDE, platform::PadGuide},
};

void ReadController(SDL_GameController* controller, platform::RawPadState* state) {
  state->standard = true;
  state->x = Axis(SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTX));
  state->y = Axis(SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTY));
  for (const ButtonRole& b : kButtonRoles)
    if (SDL_GameControllerGetButton(controller, b.button)) state->buttons |= 1u << b.role;
}

void ReadRawJoystick(SDL_Joystick* joystick, platform::RawPadState* state) {
  const int axes = SDL_JoystickNumAxes(joystick);
  if (axes > 0) state->x = Axis(SDL_JoystickGetAxis(joystick, 0));
  if (axes > 1) state->y = Axis(SDL_JoystickGetAxis(joystick, 1));
  const int buttons = SDL_JoystickNumButtons(joystick);
  for (int b = 0; b < 32 && b < buttons; ++b)
    if (SDL_JoystickGetButton(joystick, b)) state->buttons |= 1u << b;
  if (SDL_JoystickNumHats(joystick) > 0) {
    // SDL's hat positions as angles clockwise from up.
    switch (SDL_JoystickGetHat(joystick, 0)) {
      case SDL_HAT_UP: state->hat = 0; break;
      case SDL_HAT_RIGHTUP: state->hat = 4500; break;
      case SDL_HAT_RIGHT: state->hat = 9000; break;
      case SDL_HAT_RIGHTDOWN: state->hat = 13500; break;
      case SDL_HAT_DOWN: state->hat = 18000; break;
      case SDL_HAT_LEFTDOWN: state->hat = 22500; break;
      case SDL_HAT_LEFT: state->hat = 27000; break;
      case SDL_HAT_LEFTUP: state->hat = 31500; break;
      default: break;
    }
  }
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

bool OpenInputDevices() {
  // The keyboard comes with the window; joysticks need their subsystem, and
  // without it there simply are none.
  // Nintendo's pads by the places of their buttons, not their labels, as
  // every other pad and every platform: the bottom one is A.
  SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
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

void CloseInputDevices() {
  // Open devices stay usable; the subsystem itself goes at SDL's shutdown.
  SystemOpen = false;
}

KeyboardFault KeyboardFaultOnOpen() { return KeyboardFault::NoFault; }

void ReadKeyState(std::uint8_t (&keys)[256]) {
  int count = 0;
  const Uint8* state = SDL_GetKeyboardState(&count);
  std::memset(keys, 0, sizeof(keys));
  for (const sdl::ScancodeDik& key : sdl::kScancodeDik)
    if (key.scancode < count && state[key.scancode]) keys[key.dik] = 0x80;
}

void ListJoysticks(JoystickFound found) {
  if (!SystemOpen || !SubsystemAlive() || found == nullptr) return;
  int count = SDL_NumJoysticks();
  for (int device = 0; device < count; ++device) MarkSeen(SDL_JoystickGetDeviceInstanceID(device));
  for (int device = 0; device < count; ++device)
    if (!found(device)) return;
}

bool OpenJoystickDevice(int device, JoystickLink* link) {
  if (!SystemOpen || !SubsystemAlive() || device < 0 || device >= SDL_NumJoysticks()) return false;
  SDL_JoystickID id = -1;
  if (SDL_IsGameController(device)) {
    if (SDL_GameController* controller = SDL_GameControllerOpen(device))
      id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
  } else if (SDL_Joystick* joystick = SDL_JoystickOpen(device)) {
    id = SDL_JoystickInstanceID(joystick);
  }
  if (id < 0) return false;
  MarkSeen(id);
  *link = JoystickLink{device, id};
  return true;
}

bool SetUpJoystickDevice(const JoystickLink&) { return true; }

bool JoystickDeviceAttached(const JoystickLink& link) { return Attached(link); }

bool ReadJoystickDevice(const JoystickLink& link, RawPadState* state) {
  if (!Attached(link)) return false;
  // Brings every open joystick's state up to this moment.
  SDL_JoystickUpdate();
  if (!Attached(link)) return false;
  *state = RawPadState{};
  if (SDL_GameController* controller = SDL_GameControllerFromInstanceID(InstanceOf(link))) {
    ReadController(controller, state);
  } else {
    ReadRawJoystick(SDL_JoystickFromInstanceID(InstanceOf(link)), state);
  }
  return true;
}

void CloseJoystickDevice(const JoystickLink& link) {
  if (!SubsystemAlive()) return;
  if (SDL_GameController* controller = SDL_GameControllerFromInstanceID(InstanceOf(link))) {
    SDL_GameControllerClose(controller);
  } else if (SDL_Joystick* joystick = SDL_JoystickFromInstanceID(InstanceOf(link))) {
    SDL_JoystickClose(joystick);
  }
}

int JoystickDriverSlots() { return SubsystemAlive() ? kDriverSlots : 0; }

bool JoystickAnswers(int number) { return SubsystemAlive() && number >= 0 && number < SDL_NumJoysticks(); }

void RefreshJoystickConfiguration() {
  if (SubsystemAlive()) SDL_JoystickUpdate();
}

void SetJoystickArrivalHandler(JoystickArrived handler) { ArrivalHandler = handler; }

}  // namespace platform
