// Keys of the browser by physical position (KeyboardEvent.code, which names
// the key of a US layout at that place), in the game's two numberings: the
// DIK code of the keyboard state and the virtual-key code of key messages.
#pragma once

namespace platform::web {

struct KeyCode {
  int dik = 0;  // 0: no key of the keyboard state
  int vk = 0;   // 0: no key message
};

// The codes of a KeyboardEvent.code value; both 0 for keys the game does
// not know.
KeyCode KeyFromCode(const char* code);

// Keys whose default action the page must not take while the game runs
// (scrolling, the browser's own shortcuts on the play keys).
bool KeyIsTakenFromPage(const char* code);

}  // namespace platform::web
