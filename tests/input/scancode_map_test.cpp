// The SDL layer's key table: every key the game reads has a key position,
// and no two positions or codes are confused.
#include <gtest/gtest.h>

#include <set>

#include "input/input.h"
#include "platform/sdl/scancode_map.h"

namespace {

using platform::sdl::kScancodeDik;

// Checks the table pairing SDL scancodes with DIK codes: the keys of the game's two maps must be
// in it, so must a wider list of common keys, and neither column may repeat a value. ScancodeFor
// serves the first two checks with a linear search that gives the first match, or -1 for a code
// without an entry. The last test walks the table itself, because a first-match search would hide
// a duplicate.
int ScancodeFor(int dik) {
  for (const auto& entry : kScancodeDik)
    if (entry.dik == dik) return entry.scancode;
  return -1;
}

TEST(ScancodeMap, EveryKeyOfBothMapsHasAKey) {
  for (int map = 0; map < 2; ++map)
    for (int i = 0; i < kKeyMapEntries; ++i)
      EXPECT_GE(ScancodeFor(GameInput.KeyMap[map][i]), 0) << "map " << map << " entry " << i;
}

TEST(ScancodeMap, CoversTheKeysPlayersReachFor) {
  std::set<int> wanted = {DIK_ESCAPE, DIK_RETURN, DIK_SPACE, DIK_LSHIFT, DIK_RSHIFT, DIK_LCONTROL, DIK_RCONTROL,
                          DIK_LMENU, DIK_RMENU, DIK_UP, DIK_DOWN, DIK_LEFT, DIK_RIGHT, DIK_ADD, DIK_SUBTRACT,
                          DIK_MULTIPLY, DIK_DIVIDE, DIK_DECIMAL, DIK_NUMPADENTER, DIK_0, DIK_SEMICOLON};
  // DIK_1 to DIK_9 are consecutive codes, so adding 0 to 8 reaches them all; DIK_0 follows DIK_9
  // and is listed above.
  for (int d = 0; d < 9; ++d) wanted.insert(DIK_1 + d);
  // Numpad codes do not run in digit order, so each is named.
  for (int d : {DIK_NUMPAD0, DIK_NUMPAD1, DIK_NUMPAD2, DIK_NUMPAD3, DIK_NUMPAD4, DIK_NUMPAD5, DIK_NUMPAD6,
                DIK_NUMPAD7, DIK_NUMPAD8, DIK_NUMPAD9})
    wanted.insert(d);
  for (int letter : {DIK_A, DIK_B, DIK_C, DIK_D, DIK_E, DIK_F, DIK_G, DIK_H, DIK_I, DIK_J, DIK_K, DIK_L, DIK_M,
                     DIK_N, DIK_O, DIK_P, DIK_Q, DIK_R, DIK_S, DIK_T, DIK_U, DIK_V, DIK_W, DIK_X, DIK_Y, DIK_Z})
    wanted.insert(letter);
  for (int dik : wanted) EXPECT_GE(ScancodeFor(dik), 0) << "DIK code " << dik;
  // Spot checks that the positions are the right ones.
  EXPECT_EQ(ScancodeFor(DIK_Z), SDL_SCANCODE_Z);
  EXPECT_EQ(ScancodeFor(DIK_LSHIFT), SDL_SCANCODE_LSHIFT);
  EXPECT_EQ(ScancodeFor(DIK_ADD), SDL_SCANCODE_KP_PLUS);
  EXPECT_EQ(ScancodeFor(DIK_NUMPAD0), SDL_SCANCODE_KP_0);
  EXPECT_EQ(ScancodeFor(DIK_1 + 8), SDL_SCANCODE_9);
}

TEST(ScancodeMap, OneToOneAndInRange) {
  std::set<int> scancodes, diks;
  for (const auto& entry : kScancodeDik) {
    EXPECT_TRUE(scancodes.insert(entry.scancode).second) << "scancode " << entry.scancode << " twice";
    EXPECT_TRUE(diks.insert(entry.dik).second) << "DIK code " << entry.dik << " twice";
    // DirectInput's keyboard state is 256 bytes indexed by DIK code, and code 0 is no key.
    EXPECT_GT(entry.dik, 0);
    EXPECT_LT(entry.dik, 256);
    EXPECT_LT(entry.scancode, SDL_NUM_SCANCODES);
  }
}

}  // namespace
