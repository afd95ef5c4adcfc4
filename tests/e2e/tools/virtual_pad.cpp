// A virtual game controller for the end-to-end tests, loaded into the real
// game with LD_PRELOAD. It wraps SDL_PollEvent, which the game calls on its
// main thread every frame, and there carries out the commands written to
// the FIFO named by KESTRAVO_E2E_PAD, one a line:
//   attach          plug in a standard controller (SDL's virtual joystick)
//   down N / up N   press or release its button N (SDL's order: 0 A, 1 B)
// Nothing of this is in the game itself: without the preload it never runs.
#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

int Fifo = -1;
std::string Pending;
SDL_Joystick* Pad = nullptr;

void Attach() {
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_DPAD_RIGHT + 1;
  desc.button_mask = (1u << desc.nbuttons) - 1;
  desc.axis_mask = (1u << desc.naxes) - 1;
  desc.name = "E2E virtual controller";
  const int device = SDL_JoystickAttachVirtualEx(&desc);
  Pad = device >= 0 ? SDL_JoystickOpen(device) : nullptr;
  std::fprintf(stderr, "virtual pad: attach -> device %d%s%s\n", device, Pad ? "" : ": ", Pad ? "" : SDL_GetError());
}

void Run(const std::string& line) {
  int button = 0, axis = 0, value = 0;
  if (line == "attach") {
    Attach();
  } else if (Pad && std::sscanf(line.c_str(), "down %d", &button) == 1) {
    SDL_JoystickSetVirtualButton(Pad, button, 1);
  } else if (Pad && std::sscanf(line.c_str(), "up %d", &button) == 1) {
    SDL_JoystickSetVirtualButton(Pad, button, 0);
  } else if (Pad && std::sscanf(line.c_str(), "axis %d %d", &axis, &value) == 2) {
    SDL_JoystickSetVirtualAxis(Pad, axis, static_cast<Sint16>(value));
  } else {
    std::fprintf(stderr, "virtual pad: ignored '%s'\n", line.c_str());
  }
}

void ReadCommands() {
  if (Fifo < 0) {
    const char* path = std::getenv("KESTRAVO_E2E_PAD");
    // Read and write, so that the FIFO never reads as ended between writers.
    if (!path || (Fifo = open(path, O_RDWR | O_NONBLOCK | O_CLOEXEC)) < 0) return;
  }
  char buffer[256];
  ssize_t got;
  while ((got = read(Fifo, buffer, sizeof buffer)) > 0) Pending.append(buffer, static_cast<size_t>(got));
  // Devices can only be attached once the game has started its joysticks:
  // until then commands wait.
  if (!SDL_WasInit(SDL_INIT_JOYSTICK)) return;
  for (size_t end; (end = Pending.find('\n')) != std::string::npos;) {
    const std::string line = Pending.substr(0, end);
    Pending.erase(0, end + 1);
    Run(line);
  }
}

}  // namespace

extern "C" int SDL_PollEvent(SDL_Event* event) {
  using PollEvent = int (*)(SDL_Event*);
  static PollEvent real = reinterpret_cast<PollEvent>(dlsym(RTLD_NEXT, "SDL_PollEvent"));
  ReadCommands();
  return real(event);
}
