// Where the game window goes and how it shows the picture: full screen on one
// monitor (borderless, covering it), or a resizable window whose picture the
// display scales by a whole factor and centres. Alt+Enter switches between
// the two; the player's choice is kept for the next start.
#pragma once

#include <SDL.h>

namespace platform::sdl {

// The mode and monitor for this run, from the command line, else the
// remembered choice, else full screen on the monitor that holds the mouse.
// False, with the reason on standard error, for a monitor that is not there
// or a --scale whose window that monitor cannot hold.
bool ChooseWindowPlace();

// The largest whole factor whose window fits a monitor area of this size
// (at least 1: the smallest window is always made).
int LargestWindowFactor(int width, int height);

// Makes the window as chosen (extraFlags such as SDL_WINDOW_OPENGL added).
SDL_Window* CreatePlacedWindow(const char* title, Uint32 extraFlags);

// True while the picture is to cover its monitor.
bool FullScreenWanted();

// Alt+Enter: full screen to window or back, and remember it.
void ToggleScreenMode(SDL_Window* window);

// A window manager that comes after the game may frame the full-screen
// window or move it: on each such change the window takes its monitor back.
void KeepWindowPlace(SDL_Window* window, const SDL_Event& event);

}  // namespace platform::sdl
