#include "input/input.h"
#include "input/pad_devices.h"
#include "platform/dik_codes.h"

namespace {

// Map 0 is the one the game plays with: arrows, left Shift and Z for the two
// buttons that matter, then L, U, I, O, P and semicolon. Map 1 puts the
// buttons on the numeric keypad.
constexpr std::int32_t kDefaultKeyMaps[2][kKeyMapEntries] = {
    {DIK_UP, DIK_DOWN, DIK_LEFT, DIK_RIGHT, DIK_LSHIFT, DIK_Z, DIK_L, DIK_U, DIK_I, DIK_O, DIK_P,
     DIK_SEMICOLON},
    {DIK_UP, DIK_DOWN, DIK_LEFT, DIK_RIGHT, DIK_NUMPAD1, DIK_NUMPAD2, DIK_NUMPAD3, DIK_NUMPAD4,
     DIK_NUMPAD5, DIK_NUMPAD6, DIK_ADD, DIK_NUMPAD0},
};

}  // namespace

Input GameInput;

Input::Input() {
  for (PadState& pad : Pads) pad.ClearPadState();
  for (int map = 0; map < 2; ++map)
    for (int i = 0; i < kKeyMapEntries; ++i) KeyMap[map][i] = kDefaultKeyMaps[map][i];
}

Input::~Input() { ReleaseInput(); }

void Input::ReadPad(PadState* state, int pad) {
  if (state == nullptr) return;
  if (pad < 0 || pad >= kPadCount) {
    state->ClearPadState();
    return;
  }
  RawPad raw = pad < 2 ? ReadKeyboardPad(KeyMap[pad]) : ReadJoystickPad(pad - 2);
  UpdatePad(&Pads[pad], state, raw);
}
