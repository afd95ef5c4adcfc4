#include "platform/sdl/window_mode.h"

#include <algorithm>
#include <cstdio>

#include "platform/sdl/launch_options.h"
#include "platform/sdl/screen_choice.h"
#include "platform/sdl/sdl_window.h"

namespace platform::sdl {
namespace {

constexpr int kPictureWidth = 320;
constexpr int kPictureHeight = 240;

bool FullScreen = true;
int DisplayIndex = 0;
int WindowX = 0, WindowY = 0;  // the window's last known place on the desktop
// Times in a row the window has been put back over its monitor without
// staying there: a window manager that will not let it go is left alone.
int Reasserts = 0;
constexpr int kMaxReasserts = 4;

// The monitor that holds a point of the desktop; -1 for none.
int DisplayAt(int x, int y) {
  const SDL_Point point{x, y};
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(i, &bounds) == 0 && SDL_PointInRect(&point, &bounds)) return i;
  }
  return -1;
}

// The monitor that holds the mouse; the first one when that is unknown.
int DisplayUnderMouse() {
  int x = 0, y = 0;
  SDL_GetGlobalMouseState(&x, &y);
  const int index = DisplayAt(x, y);
  return index >= 0 ? index : 0;
}

SDL_Rect DisplayBounds() {
  SDL_Rect bounds{0, 0, 640, 480};
  SDL_GetDisplayBounds(DisplayIndex, &bounds);
  return bounds;
}

// The window's whole factor: the one asked for, or the largest whose window
// fits 80 % of the monitor.
int WindowFactor() {
  if (CurrentLaunchOptions().scale > 0) return CurrentLaunchOptions().scale;
  const SDL_Rect bounds = DisplayBounds();
  const int factor = std::min(bounds.w * 4 / 5 / kPictureWidth, bounds.h * 4 / 5 / kPictureHeight);
  return std::max(1, factor);
}

void MakeWindowed(SDL_Window* window) {
  const int factor = WindowFactor();
  SDL_SetWindowFullscreen(window, 0);
  SDL_SetWindowBordered(window, SDL_TRUE);
  SDL_SetWindowResizable(window, SDL_TRUE);
  SDL_SetWindowSize(window, kPictureWidth * factor, kPictureHeight * factor);
  SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED_DISPLAY(DisplayIndex),
                        SDL_WINDOWPOS_CENTERED_DISPLAY(DisplayIndex));
}

void MakeFullScreen(SDL_Window* window) {
  const SDL_Rect bounds = DisplayBounds();
  SDL_SetWindowResizable(window, SDL_FALSE);
  SDL_SetWindowBordered(window, SDL_FALSE);
  // Placed over the monitor first: without a window manager nobody else
  // makes a full-screen window cover it.
  SDL_SetWindowPosition(window, bounds.x, bounds.y);
  SDL_SetWindowSize(window, bounds.w, bounds.h);
  WindowX = bounds.x;
  WindowY = bounds.y;
  SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace

bool ChooseWindowPlace() {
  const LaunchOptions& options = CurrentLaunchOptions();
  ScreenMode mode = options.mode;
  if (mode == ScreenMode::kUnset) mode = LoadScreenChoice();
  FullScreen = mode != ScreenMode::kWindow;
  const int count = SDL_GetNumVideoDisplays();
  if (options.display > 0) {
    if (options.display > count) {
      std::fprintf(stderr, "kestravo: there is no monitor %d (monitors: %d)\n", options.display, count);
      return false;
    }
    DisplayIndex = options.display - 1;
  } else {
    DisplayIndex = DisplayUnderMouse();
  }
  // A window larger than its monitor has its title bar and the score off
  // the screen, and past some size no window can be made at all.
  if (options.scale > 0) {
    SDL_Rect usable = DisplayBounds();
    SDL_GetDisplayUsableBounds(DisplayIndex, &usable);
    const int largest = LargestWindowFactor(usable.w, usable.h);
    if (options.scale > largest) {
      std::fprintf(stderr, "kestravo: --scale %d does not fit monitor %d (%d x %d): at most --scale %d\n",
                   options.scale, DisplayIndex + 1, usable.w, usable.h, largest);
      return false;
    }
  }
  return true;
}

int LargestWindowFactor(int width, int height) {
  return std::max(1, std::min(width / kPictureWidth, height / kPictureHeight));
}

SDL_Window* CreatePlacedWindow(const char* title, Uint32 extraFlags) {
  if (FullScreen) {
    // Borderless over the whole monitor at the desktop's own mode: the
    // picture is scaled up by the display, never by a mode change.
    const SDL_Rect bounds = DisplayBounds();
    WindowX = bounds.x;
    WindowY = bounds.y;
    const Uint32 fullScreen = WindowManagerRunning() ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
    return SDL_CreateWindow(title, bounds.x, bounds.y, bounds.w, bounds.h,
                            extraFlags | fullScreen | SDL_WINDOW_BORDERLESS);
  }
  const int factor = WindowFactor();
  SDL_Window* window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED_DISPLAY(DisplayIndex),
                                        SDL_WINDOWPOS_CENTERED_DISPLAY(DisplayIndex), kPictureWidth * factor,
                                        kPictureHeight * factor, extraFlags | SDL_WINDOW_RESIZABLE);
  if (window) SDL_SetWindowMinimumSize(window, kPictureWidth, kPictureHeight);
  return window;
}

bool FullScreenWanted() { return FullScreen; }

void ToggleScreenMode(SDL_Window* window) {
  if (!window) return;
  // The monitor the window is on now is the one it stays on.
  const int index = SDL_GetWindowDisplayIndex(window);
  if (index >= 0) DisplayIndex = index;
  FullScreen = !FullScreen;
  Reasserts = 0;
  if (FullScreen) {
    MakeFullScreen(window);
  } else {
    MakeWindowed(window);
  }
  SaveScreenChoice(FullScreen ? ScreenMode::kFullScreen : ScreenMode::kWindow);
}

void KeepWindowPlace(SDL_Window* window, const SDL_Event& event) {
  if (!window || !FullScreen || event.type != SDL_WINDOWEVENT) return;
  if (event.window.event == SDL_WINDOWEVENT_MOVED) {
    // SDL reports a full-screen window at its monitor's corner whatever
    // the X server says; the event has where it really is.
    WindowX = event.window.data1;
    WindowY = event.window.data2;
  } else if (event.window.event != SDL_WINDOWEVENT_SIZE_CHANGED) {
    return;
  }
  if (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) return;
  const int x = WindowX, y = WindowY;
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  // Sent to another monitor (by the player, through the window manager),
  // the window stays there: it covers the monitor that holds its centre.
  const int index = DisplayAt(x + w / 2, y + h / 2);
  if (index >= 0) DisplayIndex = index;
  const SDL_Rect bounds = DisplayBounds();
  int top = 0;
  SDL_GetWindowBordersSize(window, &top, nullptr, nullptr, nullptr);
  if (x == bounds.x && y == bounds.y && w == bounds.w && h == bounds.h && top == 0) {
    Reasserts = 0;
    return;
  }
  if (Reasserts >= kMaxReasserts) return;
  ++Reasserts;
  // Asked again, the window manager now present takes the window full
  // screen without its frame.
  SDL_SetWindowFullscreen(window, 0);
  MakeFullScreen(window);
}

}  // namespace platform::sdl
