/*
 * Finds the virtual key of a DIK code: the digits 1 to 9 and F1 to F10 by their offset in the row,
 * the other known keys by a linear search of a table.
 */
#include "base/key_table.h"

#include "platform/dik_codes.h"
#include "platform/messages.h"

namespace {

struct KeyCodes {
  int dik;
  int vk;
};

// Zero is listed because it follows 9 in the DIK row but precedes '1' as a character, and F11 and
// F12 because their DIK codes do not follow F10. Left and right modifiers share one virtual key,
// as do both Enter keys, so the table cannot be searched backwards for a unique DIK code.
constexpr KeyCodes kKeys[] = {
    {DIK_ESCAPE, VK_ESCAPE},
    {DIK_0, '0'},
    {DIK_MINUS, VK_OEM_MINUS},
    {DIK_EQUALS, VK_OEM_PLUS},
    {DIK_BACK, VK_BACK},
    {DIK_TAB, VK_TAB},
    {DIK_Q, 'Q'}, {DIK_W, 'W'}, {DIK_E, 'E'}, {DIK_R, 'R'}, {DIK_T, 'T'},
    {DIK_Y, 'Y'}, {DIK_U, 'U'}, {DIK_I, 'I'}, {DIK_O, 'O'}, {DIK_P, 'P'},
    {DIK_RETURN, VK_RETURN},
    {DIK_LCONTROL, VK_CONTROL},
    {DIK_A, 'A'}, {DIK_S, 'S'}, {DIK_D, 'D'}, {DIK_F, 'F'}, {DIK_G, 'G'},
    {DIK_H, 'H'}, {DIK_J, 'J'}, {DIK_K, 'K'}, {DIK_L, 'L'},
    {DIK_SEMICOLON, VK_OEM_1},
    {DIK_LSHIFT, VK_SHIFT},
    {DIK_Z, 'Z'}, {DIK_X, 'X'}, {DIK_C, 'C'}, {DIK_V, 'V'}, {DIK_B, 'B'},
    {DIK_N, 'N'}, {DIK_M, 'M'},
    {DIK_COMMA, VK_OEM_COMMA},
    {DIK_PERIOD, VK_OEM_PERIOD},
    {DIK_SLASH, VK_OEM_2},
    {DIK_RSHIFT, VK_SHIFT},
    {DIK_MULTIPLY, VK_MULTIPLY},
    {DIK_LMENU, VK_MENU},
    {DIK_SPACE, VK_SPACE},
    {DIK_CAPITAL, VK_CAPITAL},
    {DIK_NUMPAD7, VK_NUMPAD0 + 7}, {DIK_NUMPAD8, VK_NUMPAD0 + 8}, {DIK_NUMPAD9, VK_NUMPAD0 + 9},
    {DIK_SUBTRACT, VK_SUBTRACT},
    {DIK_NUMPAD4, VK_NUMPAD0 + 4}, {DIK_NUMPAD5, VK_NUMPAD0 + 5}, {DIK_NUMPAD6, VK_NUMPAD0 + 6},
    {DIK_ADD, VK_ADD},
    {DIK_NUMPAD1, VK_NUMPAD0 + 1}, {DIK_NUMPAD2, VK_NUMPAD0 + 2}, {DIK_NUMPAD3, VK_NUMPAD0 + 3},
    {DIK_NUMPAD0, VK_NUMPAD0},
    {DIK_DECIMAL, VK_DECIMAL},
    {DIK_F11, VK_F1 + 10},
    {DIK_F12, VK_F1 + 11},
    {DIK_NUMPADENTER, VK_RETURN},
    {DIK_RCONTROL, VK_CONTROL},
    {DIK_DIVIDE, VK_DIVIDE},
    {DIK_RMENU, VK_MENU},
    {DIK_PAUSE, VK_PAUSE},
    {DIK_HOME, VK_HOME},
    {DIK_UP, VK_UP},
    {DIK_PRIOR, VK_PRIOR},
    {DIK_LEFT, VK_LEFT},
    {DIK_RIGHT, VK_RIGHT},
    {DIK_END, VK_END},
    {DIK_DOWN, VK_DOWN},
    {DIK_NEXT, VK_NEXT},
    {DIK_INSERT, VK_INSERT},
    {DIK_DELETE, VK_DELETE},
};

}  // namespace

int VirtualKeyOfDik(int dik) {
  // The rows of digits and of F1 to F10 run in both numberings.
  if (dik >= DIK_1 && dik < DIK_1 + 9) return '1' + (dik - DIK_1);
  // DIK_F3 lies two past DIK_F1 and so gives VK_F1 + 2, which is VK_F3.
  if (dik >= DIK_F1 && dik < DIK_F1 + 10) return VK_F1 + (dik - DIK_F1);
  for (const KeyCodes& key : kKeys)
    if (key.dik == dik) return key.vk;
  // KeyMessage turns this 0 into WM_NULL, and the queue then drops the event.
  return 0;
}
