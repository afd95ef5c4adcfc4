// The game window destroyed by another X client (a tool such as
// `xdotool windowclose`, or a session tearing its windows down) is a close
// from outside like any other: the game saves and ends. Left alone, SDL's next
// call on the vanished window raises a BadWindow error, and Xlib's default
// error handler ends the process on the spot, without saving.
//
// So an X error handler goes in before SDL opens the display (SDL keeps the
// handler it finds and passes errors on to it). It turns the first error about
// a vanished window into WM_CLOSE and ignores those that follow while the
// game shuts down (the window's graphics context among them); any other
// error goes to Xlib's own handler as before.
// Xlib is looked up at run time, the way SDL itself loads it, so the program
// has no link-time tie to X11 and runs the same on other video drivers.
#include <X11/Xlib.h>
#include <dlfcn.h>

#include <atomic>

#include "platform/messages.h"
#include "platform/window.h"
#include "platform/sdl/sdl_window.h"

namespace {

using ErrorHandler = int (*)(Display*, XErrorEvent*);
using SetErrorHandler = ErrorHandler (*)(ErrorHandler);

ErrorHandler XlibHandler = nullptr;
std::atomic<bool> WindowLost{false};

int OnXError(Display* display, XErrorEvent* error) {
  if (error->error_code == BadWindow || error->error_code == BadDrawable) {
    if (!WindowLost.exchange(true)) platform::sdl::PostCloseFromOutside();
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
