#pragma once

#include <SDL.h>

namespace platform::sdl {

// The virtual-key code the game's key messages carry for a physical key; 0
// for keys the game has no code for.
int VirtualKeyFromScancode(SDL_Scancode scancode);

}  // namespace platform::sdl
