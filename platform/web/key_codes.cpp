#include "platform/web/key_codes.h"

#include <cstring>

#include "platform/dik_codes.h"
#include "platform/messages.h"

namespace platform::web {
namespace {

struct NamedKey {
  const char* code;
  int dik;
  int vk;
};

// Key messages carry the generic shift, control and alt codes, as on the
// desktop; the keyboard state tells left from right.
constexpr NamedKey kKeys[] = {
    {"Escape", DIK_ESCAPE, VK_ESCAPE},
    {"Digit1", DIK_1, '1'}, {"Digit2", DIK_1 + 1, '2'}, {"Digit3", DIK_1 + 2, '3'},
    {"Digit4", DIK_1 + 3, '4'}, {"Digit5", DIK_1 + 4, '5'}, {"Digit6", DIK_1 + 5, '6'},
    {"Digit7", DIK_1 + 6, '7'}, {"Digit8", DIK_1 + 7, '8'}, {"Digit9", DIK_1 + 8, '9'},
    {"Digit0", DIK_0, '0'},
    {"Minus", DIK_MINUS, VK_OEM_MINUS},
    {"Equal", DIK_EQUALS, VK_OEM_PLUS},
    {"Backspace", DIK_BACK, VK_BACK},
    {"Tab", DIK_TAB, VK_TAB},
    {"KeyQ", DIK_Q, 'Q'}, {"KeyW", DIK_W, 'W'}, {"KeyE", DIK_E, 'E'}, {"KeyR", DIK_R, 'R'},
    {"KeyT", DIK_T, 'T'}, {"KeyY", DIK_Y, 'Y'}, {"KeyU", DIK_U, 'U'}, {"KeyI", DIK_I, 'I'},
    {"KeyO", DIK_O, 'O'}, {"KeyP", DIK_P, 'P'},
    {"BracketLeft", DIK_LBRACKET, 0}, {"BracketRight", DIK_RBRACKET, 0},
    {"Enter", DIK_RETURN, VK_RETURN},
    {"ControlLeft", DIK_LCONTROL, VK_CONTROL},
    {"KeyA", DIK_A, 'A'}, {"KeyS", DIK_S, 'S'}, {"KeyD", DIK_D, 'D'}, {"KeyF", DIK_F, 'F'},
    {"KeyG", DIK_G, 'G'}, {"KeyH", DIK_H, 'H'}, {"KeyJ", DIK_J, 'J'}, {"KeyK", DIK_K, 'K'},
    {"KeyL", DIK_L, 'L'},
    {"Semicolon", DIK_SEMICOLON, VK_OEM_1},
    {"Quote", DIK_APOSTROPHE, 0},
    {"Backquote", DIK_GRAVE, 0},
    {"ShiftLeft", DIK_LSHIFT, VK_SHIFT},
    {"Backslash", DIK_BACKSLASH, 0},
    {"KeyZ", DIK_Z, 'Z'}, {"KeyX", DIK_X, 'X'}, {"KeyC", DIK_C, 'C'}, {"KeyV", DIK_V, 'V'},
    {"KeyB", DIK_B, 'B'}, {"KeyN", DIK_N, 'N'}, {"KeyM", DIK_M, 'M'},
    {"Comma", DIK_COMMA, VK_OEM_COMMA},
    {"Period", DIK_PERIOD, VK_OEM_PERIOD},
    {"Slash", DIK_SLASH, VK_OEM_2},
    {"ShiftRight", DIK_RSHIFT, VK_SHIFT},
    {"NumpadMultiply", DIK_MULTIPLY, VK_MULTIPLY},
    {"AltLeft", DIK_LMENU, VK_MENU},
    {"Space", DIK_SPACE, VK_SPACE},
    {"CapsLock", DIK_CAPITAL, VK_CAPITAL},
    {"F1", DIK_F1, VK_F1}, {"F2", DIK_F1 + 1, VK_F1 + 1}, {"F3", DIK_F1 + 2, VK_F1 + 2},
    {"F4", DIK_F1 + 3, VK_F1 + 3}, {"F5", DIK_F1 + 4, VK_F1 + 4}, {"F6", DIK_F1 + 5, VK_F1 + 5},
    {"F7", DIK_F1 + 6, VK_F1 + 6}, {"F8", DIK_F1 + 7, VK_F1 + 7}, {"F9", DIK_F1 + 8, VK_F1 + 8},
    {"F10", DIK_F1 + 9, VK_F1 + 9},
    {"NumLock", DIK_NUMLOCK, 0},
    {"ScrollLock", DIK_SCROLL, 0},
    {"Numpad7", DIK_NUMPAD7, VK_NUMPAD0 + 7}, {"Numpad8", DIK_NUMPAD8, VK_NUMPAD0 + 8},
    {"Numpad9", DIK_NUMPAD9, VK_NUMPAD0 + 9},
    {"NumpadSubtract", DIK_SUBTRACT, VK_SUBTRACT},
    {"Numpad4", DIK_NUMPAD4, VK_NUMPAD0 + 4}, {"Numpad5", DIK_NUMPAD5, VK_NUMPAD0 + 5},
    {"Numpad6", DIK_NUMPAD6, VK_NUMPAD0 + 6},
    {"NumpadAdd", DIK_ADD, VK_ADD},
    {"Numpad1", DIK_NUMPAD1, VK_NUMPAD0 + 1}, {"Numpad2", DIK_NUMPAD2, VK_NUMPAD0 + 2},
    {"Numpad3", DIK_NUMPAD3, VK_NUMPAD0 + 3}, {"Numpad0", DIK_NUMPAD0, VK_NUMPAD0},
    {"NumpadDecimal", DIK_DECIMAL, VK_DECIMAL},
    {"F11", DIK_F11, VK_F1 + 10}, {"F12", DIK_F12, VK_F1 + 11},
    {"NumpadEnter", DIK_NUMPADENTER, VK_RETURN},
    {"ControlRight", DIK_RCONTROL, VK_CONTROL},
    {"NumpadDivide", DIK_DIVIDE, VK_DIVIDE},
    {"AltRight", DIK_RMENU, VK_MENU},
    {"Home", DIK_HOME, VK_HOME},
    {"ArrowUp", DIK_UP, VK_UP},
    {"PageUp", DIK_PRIOR, VK_PRIOR},
    {"ArrowLeft", DIK_LEFT, VK_LEFT},
    {"ArrowRight", DIK_RIGHT, VK_RIGHT},
    {"End", DIK_END, VK_END},
    {"ArrowDown", DIK_DOWN, VK_DOWN},
    {"PageDown", DIK_NEXT, VK_NEXT},
    {"Insert", DIK_INSERT, VK_INSERT},
    {"Delete", DIK_DELETE, VK_DELETE},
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

KeyCode KeyFromCode(const char* code) {
  if (code == nullptr) return {};
  for (const NamedKey& key : kKeys) {
    if (std::strcmp(key.code, code) == 0) return {key.dik, key.vk};
  }
  return {};
}

bool KeyIsTakenFromPage(const char* code) {
  if (code == nullptr) return false;
  for (const char* taken : kTakenFromPage) {
    if (std::strcmp(taken, code) == 0) return true;
  }
  return false;
}

}  // namespace platform::web
