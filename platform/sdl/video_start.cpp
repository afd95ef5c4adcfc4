#include "platform/sdl/video_start.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace platform::sdl {
namespace {

// A Wayland connection needs the runtime directory (or an absolute socket
// path); without one the library only complains on standard error.
bool WaylandCanConnect() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  const char* socket = std::getenv("WAYLAND_DISPLAY");
  return (runtime && *runtime) || (socket && socket[0] == '/');
}

// Every driver SDL has, in its own order of preference, but for the ones
// that show nothing on any screen.
std::string RealDrivers() {
  std::string list;
  for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
    const std::string name = SDL_GetVideoDriver(i);
    if (name == "offscreen" || name == "dummy") continue;
    if (name == "wayland" && !WaylandCanConnect()) continue;
    if (!list.empty()) list += ',';
    list += name;
  }
  return list;
}

}  // namespace

bool StartVideo() {
  // The environment variable, or the hint a program set before.
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  const bool chosen = asked && *asked;
  if (!chosen) {
    const std::string drivers = RealDrivers();
    if (drivers.empty()) {
      std::fprintf(stderr, "kestravo: no display: start the game in a graphical session\n");
      return false;
    }
    // Over an empty SDL_VIDEODRIVER too, which would bring back SDL's own list.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers.c_str(), SDL_HINT_OVERRIDE);
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    if (chosen)
      std::fprintf(stderr, "kestravo: no display: %s (SDL_VIDEODRIVER=%s)\n", SDL_GetError(), asked);
    else
      std::fprintf(stderr, "kestravo: no display: start the game in a graphical session (DISPLAY or WAYLAND_DISPLAY)\n");
    return false;
  }
  return true;
}

}  // namespace platform::sdl
