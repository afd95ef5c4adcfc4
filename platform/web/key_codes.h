// Keys of the browser by physical position (KeyboardEvent.code, which names
// the key of a US layout at that place) as the DIK codes of the keyboard
// state. Plain C++, so its tests run natively too.
#pragma once

namespace platform::web {

// The DIK code of a KeyboardEvent.code value; 0 for keys the game does not
// know.
int DikFromCode(const char* code);

// Keys whose default action the page must not take while the game runs
// (scrolling, the browser's own shortcuts on the play keys).
bool KeyIsTakenFromPage(const char* code);

}  // namespace platform::web
