// The game window on SDL2: one window, full screen on its monitor or a
// window on the desktop (window_mode.cpp), whose events become the game's
// window messages.
#include "platform/window.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <signal.h>
#include <sys/wait.h>

#include <atomic>
#include <cerrno>

#include <cstdio>
#include <vector>

#include "platform/resources.h"
#include "platform/input_devices.h"
#include "platform/sdl/message_box_process.h"
#include "platform/sdl/scancode_map.h"
#include "platform/sdl/sdl_window.h"
#include "platform/sdl/video_start.h"
#include "platform/sdl/window_mode.h"

namespace platform::sdl {
namespace {

SDL_Window* Window = nullptr;
WindowProc Proc = nullptr;
WindowEventSink Sink = nullptr;
bool Focused = false;
unsigned Deactivations = 0;
bool NoWindow = false;
std::vector<EventHandler> Handlers;
BeforeMessageBox BeforeBox = nullptr;
// The window was closed from outside: a close event, a signal, or the
// window destroyed under the game (posted from the X error handler).
std::atomic<bool> CloseRequested{false};

// An SDL user event wakes a main loop that is waiting.
Uint32 WakeEvent = 0;

LPARAM PackPoint(int x, int y) {
  return static_cast<LPARAM>((static_cast<std::uint32_t>(y) & 0xFFFF) << 16 | (static_cast<std::uint32_t>(x) & 0xFFFF));
}

void SetIconFromResources() {
  ResourceData icon;
  if (!FindResource(kResourceIcon, "MAIN", &icon)) return;
  SDL_RWops* rw = SDL_RWFromConstMem(icon.data, static_cast<int>(icon.size));
  if (SDL_Surface* surface = rw ? SDL_LoadBMP_RW(rw, 1) : nullptr) {
    SDL_SetWindowIcon(Window, surface);
    SDL_FreeSurface(surface);
  }
}

void Post(const Message& msg) {
  if (msg.message == WM_CLOSE) CloseRequested = true;
  WindowEvent event;
  event.message = msg;
  if (Sink) Sink(event);
}

// Turns one SDL event into the window message the game expects, if any.
void Translate(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:  // the window manager's close, SIGINT and SIGTERM
      Post({WM_CLOSE, 0, 0});
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          if (!Focused) {
            Focused = true;
            Post({WM_ACTIVATEAPP, 1, 0});
          }
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          if (Focused) {
            Focused = false;
            ++Deactivations;
            Post({WM_ACTIVATEAPP, 0, 0});
          }
          break;
        case SDL_WINDOWEVENT_MOVED:
          // The frame is drawn into the window's own surface, so the client
          // area's origin on that surface is its corner, wherever the window
          // lies on the desktop or on which monitor.
          Post({WM_MOVE, 0, PackPoint(0, 0)});
          break;
        case SDL_WINDOWEVENT_CLOSE:
          Post({WM_CLOSE, 0, 0});
          break;
        case SDL_WINDOWEVENT_ENTER:
          Post({WM_SETCURSOR, 0, 0});
          break;
      }
      break;
    case SDL_MOUSEMOTION:
      Post({WM_SETCURSOR, 0, 0});
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const SDL_Scancode code = event.key.keysym.scancode;
      const bool down = event.type == SDL_KEYDOWN;
      if (down && !event.key.repeat && (event.key.keysym.mod & KMOD_ALT) &&
          (code == SDL_SCANCODE_RETURN || code == SDL_SCANCODE_KP_ENTER))
        ToggleScreenMode(Window);
      WindowEvent key;
      key.kind = WindowEvent::Kind::Key;
      key.dik = DikFromScancode(code);
      key.down = down;
      key.repeat = event.key.repeat != 0;
      key.alt = (event.key.keysym.mod & KMOD_ALT) != 0;
      if (key.dik != 0 && Sink) Sink(key);
      break;
    }
    default:
      break;
  }
}

// A closed terminal (SIGHUP) is a close from outside as SIGTERM is: SDL
// turns SIGTERM into its quit event, so the hang-up is passed on as one.
void HangUpAsTerminate(int) { raise(SIGTERM); }

void TreatHangUpAsTerminate() {
  struct sigaction current {};
  if (sigaction(SIGHUP, nullptr, &current) != 0 || current.sa_handler != SIG_DFL) return;  // nohup stays
  struct sigaction action {};
  action.sa_handler = HangUpAsTerminate;
  sigemptyset(&action.sa_mask);
  sigaction(SIGHUP, &action, nullptr);
}

void Pump() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    for (EventHandler handler : Handlers) handler(event);
    KeepWindowPlace(Window, event);
    Translate(event);
  }
}

}  // namespace

SDL_Window* GameSdlWindow() { return Window; }
bool GameWindowHasFocus() { return Focused; }
bool GameWindowFailed() { return NoWindow; }
void AddEventHandler(EventHandler handler) { Handlers.push_back(handler); }
void PostCloseFromOutside() {
  Post({WM_CLOSE, 0, 0});
  WakeWindowWait();
}
void SetBeforeMessageBox(BeforeMessageBox hook) { BeforeBox = hook; }

}  // namespace platform::sdl

namespace platform {

using namespace platform::sdl;

bool WindowActive() { return Focused; }
unsigned WindowDeactivations() { return Deactivations; }

bool CreateGameWindow(const char* title, WindowProc proc, WindowEventSink sink) {
  Sink = sink;
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  NoWindow = true;
  if (!StartVideo() || !ChooseWindowPlace()) return false;
  WakeEvent = SDL_RegisterEvents(1);
  TreatHangUpAsTerminate();
  // The renderer will most likely draw with OpenGL: a window made for it from
  // the start is not made anew when the renderer comes, which under X means
  // a second wait for the window to be mapped. Without OpenGL, a plain one.
  ChooseRenderer();
  const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  if (!driver || !*driver || SDL_strcasecmp(driver, "opengl") == 0)
    Window = CreatePlacedWindow(title, SDL_WINDOW_OPENGL);
  if (!Window) Window = CreatePlacedWindow(title, 0);
  if (!Window) {
    std::fprintf(stderr, "kestravo: cannot open the window: %s\n", SDL_GetError());
    return false;
  }
  NoWindow = false;
  Proc = proc;
  SetIconFromResources();
  SDL_StopTextInput();  // play keys only; no input method
  SDL_ShowWindow(Window);
  SDL_RaiseWindow(Window);
  // Showing the window makes the game the active application, whether or not
  // a window manager reports the focus.
  Focused = true;
  proc(WM_ACTIVATEAPP, 1, 0);
  return true;
}

void GatherWindowEvents() { Pump(); }

void WaitWindowEvents() {
  SDL_Event event;
  if (SDL_WaitEventTimeout(&event, 100)) {
    for (EventHandler handler : Handlers) handler(event);
    KeepWindowPlace(Window, event);
    Translate(event);
  }
}

void WakeWindowWait() {
  if (WakeEvent != 0 && WakeEvent != static_cast<Uint32>(-1)) {
    SDL_Event wake{};
    wake.type = WakeEvent;
    SDL_PushEvent(&wake);
  }
}

void DestroyGameWindow() {
  if (!Window) return;
  if (Proc) Proc(WM_DESTROY, 0, 0);
  SDL_DestroyWindow(Window);
  Window = nullptr;
}

void MinimiseGameWindow() {
  if (Window) SDL_MinimizeWindow(Window);
}

LRESULT DefaultWindowProc(unsigned message, WPARAM, LPARAM) {
  if (message == WM_SETCURSOR) {
    SDL_ShowCursor(SDL_ENABLE);
    return 1;
  }
  return 0;
}

void SetCursorVisible(bool visible) { SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE); }

void ReleaseCursorClip() {
  if (Window) SDL_SetWindowGrab(Window, SDL_FALSE);
}

void ShowMessageBox(const MessageBoxText& box) {
  std::fprintf(stderr, "%s: %s\n", box.title, box.text);
  // Once the game has been closed from outside, the boxes still to come
  // would only keep it from ending.
  if (CloseRequested) return;
  if (BeforeBox) BeforeBox();
  SDL_ShowCursor(SDL_ENABLE);
  unsigned long parent = 0;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (Window && SDL_GetWindowWMInfo(Window, &info) && info.subsystem == SDL_SYSWM_X11)
    parent = static_cast<unsigned long>(info.info.x11.window);
  const pid_t boxProcess = StartMessageBoxProcess(box, parent);
  if (boxProcess < 0) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, box.title, box.text, Window);
    return;
  }
  // The box is answered in its own process; meanwhile the window's events
  // are taken as ever (and handled once the box is gone), and a close from
  // outside takes the box down at once.
  for (;;) {
    int status = 0;
    const pid_t done = waitpid(boxProcess, &status, WNOHANG);
    if (done == boxProcess || (done < 0 && errno != EINTR)) break;
    if (CloseRequested) {
      kill(boxProcess, SIGKILL);
      while (waitpid(boxProcess, &status, 0) < 0 && errno == EINTR) {
      }
      break;
    }
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, 50)) {
      for (EventHandler handler : Handlers) handler(event);
      Translate(event);
    }
  }
}

void Beep() {
  // The terminal bell, where there is one: the closest thing to a system beep.
  std::fputc('\a', stderr);
  std::fflush(stderr);
}

}  // namespace platform
