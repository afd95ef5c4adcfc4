// Which renderer a machine without a graphics device should use. Where the
// only OpenGL is Mesa's software rasteriser (llvmpipe, softpipe, swrast: a
// virtual X server, a machine or container without a GPU), SDL's default
// OpenGL renderer costs the most of every choice: libGL and libLLVM loaded
// (about 120 ms of start-up and 90 MB), and some 12 ms of CPU a frame on all
// cores to scale the picture. SDL's software renderer on the window's shared
// memory does the same frame in about 2 ms, with nothing of OpenGL loaded.
#include <dirent.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "platform/sdl/sdl_window.h"

namespace platform::sdl {
namespace {

// A device node a hardware OpenGL driver would open: a DRM card or render
// node, or NVIDIA's own.
bool GraphicsDeviceNodes() {
  if (DIR* dri = opendir("/dev/dri")) {
    bool found = false;
    while (const dirent* e = readdir(dri)) {
      if (std::strncmp(e->d_name, "card", 4) == 0 || std::strncmp(e->d_name, "renderD", 7) == 0) found = true;
    }
    closedir(dri);
    if (found) return true;
  }
  return access("/dev/nvidia0", F_OK) == 0;
}

}  // namespace

void ChooseRenderer() {
  // The player's or packager's own choice stands.
  const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  if (asked && *asked) return;
  const char* software = std::getenv("LIBGL_ALWAYS_SOFTWARE");
  const bool onlySoftwareGl = (software && *software && std::strcmp(software, "0") != 0) || !GraphicsDeviceNodes();
  if (!onlySoftwareGl) return;
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  // And the window's pixels on shared memory, not put on OpenGL again.
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
}

}  // namespace platform::sdl
