// Whether a window manager runs on the X server the game opened. A
// full-screen request is a message to the window manager; SDL2 then waits
// up to 100 ms for the window to change, and with nobody to answer (or a
// window already at the monitor's size and corner) the change never comes.
// Without a window manager, a borderless window over the monitor is all that
// full screen means, so the game makes that and asks for nothing.
// Xlib is looked up at run time, as x11_window_loss.cpp does.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <dlfcn.h>

#include <cstring>

#include "platform/sdl/sdl_window.h"

namespace platform::sdl {
namespace {

using OpenDisplayFn = Display* (*)(const char*);
using CloseDisplayFn = int (*)(Display*);
using InternAtomFn = Atom (*)(Display*, const char*, Bool);
using GetPropertyFn = int (*)(Display*, Window, Atom, long, long, Bool, Atom, Atom*, int*, unsigned long*,
                              unsigned long*, unsigned char**);
using FreeFn = int (*)(void*);

// The EWMH check: the root window names a window of the manager's, and
// that window names itself (a manager that died leaves the first behind).
bool ManagerOnX11() {
  void* xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_GLOBAL);
  if (!xlib) return true;  // cannot tell: ask for full screen as before
  auto open = reinterpret_cast<OpenDisplayFn>(dlsym(xlib, "XOpenDisplay"));
  auto close = reinterpret_cast<CloseDisplayFn>(dlsym(xlib, "XCloseDisplay"));
  auto intern = reinterpret_cast<InternAtomFn>(dlsym(xlib, "XInternAtom"));
  auto property = reinterpret_cast<GetPropertyFn>(dlsym(xlib, "XGetWindowProperty"));
  auto release = reinterpret_cast<FreeFn>(dlsym(xlib, "XFree"));
  if (!open || !close || !intern || !property || !release) return true;
  Display* display = open(nullptr);
  if (!display) return true;
  auto checkWindow = [&](Window of, Atom check, Window* out) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const bool ok = property(display, of, check, 0, 1, False, XA_WINDOW, &type, &format, &count, &after, &data) ==
                        Success &&
                    type == XA_WINDOW && format == 32 && count == 1 && data;
    if (ok) *out = *reinterpret_cast<Window*>(data);
    if (data) release(data);
    return ok;
  };
  bool found = false;
  const Atom check = intern(display, "_NET_SUPPORTING_WM_CHECK", True);
  Window manager = None, self = None;
  if (check != None && checkWindow(DefaultRootWindow(display), check, &manager))
    found = checkWindow(manager, check, &self) && self == manager;
  close(display);
  return found;
}

}  // namespace

bool WindowManagerRunning() {
  static const bool running = [] {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "x11") != 0) return true;
    return ManagerOnX11();
  }();
  return running;
}

}  // namespace platform::sdl
