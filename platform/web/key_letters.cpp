#include "platform/key_letters.h"

#include <emscripten.h>

namespace platform {
namespace {

// The page asks the browser for the layout (navigator.keyboard's layout
// map, where there is one) before the game starts, and keeps the letter of
// the "KeyZ" place; 0 where the browser does not tell.
EM_JS(int, PageLetterAtZ, (), {
  const letter = Module.kestravoLetterAtZ;
  return typeof letter === 'string' && /^[A-Z]$/.test(letter) ? letter.charCodeAt(0) : 0;
});

}  // namespace

char LetterAtZ() { return static_cast<char>(PageLetterAtZ()); }

}  // namespace platform
