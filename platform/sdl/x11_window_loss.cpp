// The game window destroyed by another X client (a tool such as
// `xdotool windowclose`, or a session tearing its windows down) is a close
// from outside like any other: the game saves and ends. Left alone, SDL's next
// call on the vanished window raises a BadWindow error, and Xlib's default
// error handler ends the process on the spot, without saving.
//
// So an X error handler goes in before SDL opens the display (SDL keeps the
// handler it finds and passes errors on to it). It turns the first error about
// the game's own window, as it is now, into WM_CLOSE and ignores those that
// follow while the game shuts down (the window's graphics context among
// them). An error about any other window is no loss of ours and is ignored:
// a window manager's check window that has gone, a window another client
// made and destroyed, the first window SDL replaced by one for its renderer
// (its requests still in flight). Any other error goes to Xlib's own
// handler as before.
// Xlib is looked up at run time, the way SDL itself loads it, so the program
// has no link-time tie to X11 and runs the same on other video drivers.
#include <X11/Xlib.h>
#include <dlfcn.h>

#include <SDL.h>
#include <SDL_syswm.h>

#include <atomic>
#include <cstdio>

#include "platform/messages.h"
#include "platform/sdl/sdl_window.h"
#include "platform/window.h"

namespace {

using ErrorHandler = int (*)(Display*, XErrorEvent*);
using SetErrorHandler = ErrorHandler (*)(ErrorHandler);

ErrorHandler XlibHandler = nullptr;
std::atomic<bool> WindowLost{false};

// The X window of the game window as it is now; 0 for none (before the
// window, after it is destroyed, on another video driver). SDL answers from
// what it keeps, without a request to the server, so this is safe inside an
// error handler.
XID GameXWindow() {
  SDL_Window* window = platform::sdl::GameSdlWindow();
  if (!window) return 0;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return 0;
  return info.info.x11.window;
}

int OnXError(Display* display, XErrorEvent* error) {
  if (error->error_code == BadWindow || error->error_code == BadDrawable) {
    const XID game = GameXWindow();
    if (game == 0 || error->resourceid != game) return 0;
    if (!WindowLost.exchange(true)) {
      std::fputs("kestravo: the window was destroyed from outside; saving and quitting\n", stderr);
      platform::sdl::PostCloseFromOutside();
    }
    return 0;
  }
  // SDL's software renderer draws the window through a graphics context of
  // its own; once the window is gone, freeing that context fails too.
  if (error->error_code == BadGC && WindowLost.load()) return 0;
  return XlibHandler ? XlibHandler(display, error) : 0;
}

struct InstallHandler {
  InstallHandler() {
    void* xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_GLOBAL);
    if (!xlib) return;  // no X11 on this machine: nothing to guard
    auto set = reinterpret_cast<SetErrorHandler>(dlsym(xlib, "XSetErrorHandler"));
    if (set) XlibHandler = set(OnXError);
  }
} Install;

}  // namespace
