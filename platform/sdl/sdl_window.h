// What the SDL parts of the platform layer share: the game window and the
// event pump's hand-off of events that are not window messages.
#pragma once

#include <SDL.h>

namespace platform::sdl {

// The game's window; null before CreateGameWindow or after it is destroyed.
SDL_Window* GameSdlWindow();

// True while the game window has keyboard focus (the application is active).
bool GameWindowHasFocus();

// True when CreateGameWindow found no display or could not make the window:
// the program then ends with a failure status.
bool GameWindowFailed();

// The event pump passes every SDL event it takes to each handler, before
// turning it into a window message where there is one (controller and audio
// device arrivals and removals, render resets, ...). Handlers run on the main
// thread. Register from the service's own start-up.
using EventHandler = void (*)(const SDL_Event& event);
void AddEventHandler(EventHandler handler);

// The window is gone or closed from outside: queues WM_CLOSE for the game
// and wakes its main loop. Safe from any thread.
void PostCloseFromOutside();

// Called by ShowMessageBox before it opens a box, so the display can make the
// desktop visible (leave exclusive fullscreen) while the box is up.
using BeforeMessageBox = void (*)();
void SetBeforeMessageBox(BeforeMessageBox hook);

// Before the window: SDL's software renderer (on the window's shared memory)
// where the machine has no graphics device, so that OpenGL would be Mesa's
// software rasteriser; nothing where the player asked for a renderer
// (SDL_RENDER_DRIVER) or a device is there.
void ChooseRenderer();

// False on an X server without a window manager (asked once, after the
// video set-up): full screen is then a borderless window over the monitor,
// with no request that SDL would wait 100 ms on.
bool WindowManagerRunning();

}  // namespace platform::sdl
