#include "platform/key_letters.h"

#include <SDL.h>

namespace platform {

char LetterAtZ() {
  // SDL's key code of a place is the character the current layout gives it.
  const SDL_Keycode key = SDL_GetKeyFromScancode(SDL_SCANCODE_Z);
  if (key >= SDLK_a && key <= SDLK_z) return static_cast<char>('A' + (key - SDLK_a));
  return '\0';
}

}  // namespace platform
