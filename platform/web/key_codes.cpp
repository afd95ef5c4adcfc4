/*
 * Two fixed tables of browser key names and the linear searches over them. One search turns a name
 * into the number used for that key in the keyboard state, the other tells whether the page's
 * default action for it is to be held back. The tables are independent: Tab has a number in the
 * first but is absent from the second, so a key added to one is not thereby in the other. Nothing
 * here changes at run time, so calls may come in any order.
 */
#include "platform/web/key_codes.h"

#include <cstring>

#include "platform/dik_codes.h"

namespace platform::web {
namespace {

// One row of the table that DikFromCode searches; both members are constants built into the
// program.
struct NamedKey {
  const char* code;
  // Must not be 0, which DikFromCode returns when no row matches.
  int dik;
};

// Sums such as DIK_1 + 8 for Digit9 rely on those codes being consecutive. The run of function
// keys ends at F10, so F11 and F12 have constants of their own.
constexpr NamedKey kKeys[] = {
    {"Escape", DIK_ESCAPE},
    {"Digit1", DIK_1}, {"Digit2", DIK_1 + 1}, {"Digit3", DIK_1 + 2},
    {"Digit4", DIK_1 + 3}, {"Digit5", DIK_1 + 4}, {"Digit6", DIK_1 + 5},
    {"Digit7", DIK_1 + 6}, {"Digit8", DIK_1 + 7}, {"Digit9", DIK_1 + 8},
    {"Digit0", DIK_0},
    {"Minus", DIK_MINUS},
    {"Equal", DIK_EQUALS},
    {"Backspace", DIK_BACK},
    {"Tab", DIK_TAB},
    {"KeyQ", DIK_Q}, {"KeyW", DIK_W}, {"KeyE", DIK_E}, {"KeyR", DIK_R},
    {"KeyT", DIK_T}, {"KeyY", DIK_Y}, {"KeyU", DIK_U}, {"KeyI", DIK_I},
    {"KeyO", DIK_O}, {"KeyP", DIK_P},
    {"BracketLeft", DIK_LBRACKET}, {"BracketRight", DIK_RBRACKET},
    {"Enter", DIK_RETURN},
    {"ControlLeft", DIK_LCONTROL},
    {"KeyA", DIK_A}, {"KeyS", DIK_S}, {"KeyD", DIK_D}, {"KeyF", DIK_F},
    {"KeyG", DIK_G}, {"KeyH", DIK_H}, {"KeyJ", DIK_J}, {"KeyK", DIK_K},
    {"KeyL", DIK_L},
    {"Semicolon", DIK_SEMICOLON},
    {"Quote", DIK_APOSTROPHE},
    {"Backquote", DIK_GRAVE},
    {"ShiftLeft", DIK_LSHIFT},
    {"Backslash", DIK_BACKSLASH},
    {"KeyZ", DIK_Z}, {"KeyX", DIK_X}, {"KeyC", DIK_C}, {"KeyV", DIK_V},
    {"KeyB", DIK_B}, {"KeyN", DIK_N}, {"KeyM", DIK_M},
    {"Comma", DIK_COMMA},
    {"Period", DIK_PERIOD},
    {"Slash", DIK_SLASH},
    {"ShiftRight", DIK_RSHIFT},
    {"NumpadMultiply", DIK_MULTIPLY},
    {"AltLeft", DIK_LMENU},
    {"Space", DIK_SPACE},
    {"CapsLock", DIK_CAPITAL},
    {"F1", DIK_F1}, {"F2", DIK_F1 + 1}, {"F3", DIK_F1 + 2},
    {"F4", DIK_F1 + 3}, {"F5", DIK_F1 + 4}, {"F6", DIK_F1 + 5},
    {"F7", DIK_F1 + 6}, {"F8", DIK_F1 + 7}, {"F9", DIK_F1 + 8},
    {"F10", DIK_F1 + 9},
    {"NumLock", DIK_NUMLOCK},
    {"ScrollLock", DIK_SCROLL},
    {"Numpad7", DIK_NUMPAD7}, {"Numpad8", DIK_NUMPAD8},
    {"Numpad9", DIK_NUMPAD9},
    {"NumpadSubtract", DIK_SUBTRACT},
    {"Numpad4", DIK_NUMPAD4}, {"Numpad5", DIK_NUMPAD5},
    {"Numpad6", DIK_NUMPAD6},
    {"NumpadAdd", DIK_ADD},
    {"Numpad1", DIK_NUMPAD1}, {"Numpad2", DIK_NUMPAD2},
    {"Numpad3", DIK_NUMPAD3}, {"Numpad0", DIK_NUMPAD0},
    {"NumpadDecimal", DIK_DECIMAL},
    {"F11", DIK_F11}, {"F12", DIK_F12},
    {"NumpadEnter", DIK_NUMPADENTER},
    {"ControlRight", DIK_RCONTROL},
    {"NumpadDivide", DIK_DIVIDE},
    {"AltRight", DIK_RMENU},
    {"Pause", DIK_PAUSE},
    {"Home", DIK_HOME},
    {"ArrowUp", DIK_UP},
    {"PageUp", DIK_PRIOR},
    {"ArrowLeft", DIK_LEFT},
    {"ArrowRight", DIK_RIGHT},
    {"End", DIK_END},
    {"ArrowDown", DIK_DOWN},
    {"PageDown", DIK_NEXT},
    {"Insert", DIK_INSERT},
    {"Delete", DIK_DELETE},
};

// The play keys of both key maps, Escape, and the keys that scroll a page.
// Tab is left to the page: it moves the focus out of the game, which a
// keyboard must always be able to do.
constexpr const char* kTakenFromPage[] = {
    "ArrowUp", "ArrowDown", "ArrowLeft", "ArrowRight", "ShiftLeft", "ShiftRight", "KeyZ", "Escape",
    "KeyL",    "KeyU",      "KeyI",      "KeyO",       "KeyP",      "Semicolon",  "Space", "PageUp",
    "PageDown", "Home",     "End",       "Backspace",
};

}  // namespace

int DikFromCode(const char* code) {
  if (code == nullptr) return 0;
  for (const NamedKey& key : kKeys) {
    // The text must match exactly, including case: "KeyZ" is found, "keyz" is not. The first
    // matching row wins, so a second row with the same name would have no effect.
    if (std::strcmp(key.code, code) == 0) return key.dik;
  }
  return 0;
}

bool KeyIsTakenFromPage(const char* code) {
  if (code == nullptr) return false;
  for (const char* taken : kTakenFromPage) {
    // A match depends on the name alone; modifier keys held at the same time are not considered.
    if (std::strcmp(taken, code) == 0) return true;
  }
  return false;
}

}  // namespace platform::web
