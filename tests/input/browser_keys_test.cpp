// The browser's keys by position (KeyboardEvent.code) as DIK codes. The table
// is plain C++, tested here natively; the browser test presses a few of them
// in a real page.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "input/input.h"
#include "platform/dik_codes.h"
#include "platform/web/key_codes.h"

namespace {

using platform::web::DikFromCode;

// The code names a place on the keyboard, not the letter printed there, so "KeyZ" gives DIK_Z
// whatever layout the player uses. DIK codes for 1 to 9 and for F1 to F10 run in sequence, hence
// DIK_1 + 8 for the 9 key; 0 and F12 lie outside those runs and are named directly.
TEST(BrowserKeys, PlayKeysByPosition) {
  struct Case {
    const char* code;
    int dik;
  } cases[] = {
      {"ArrowLeft", DIK_LEFT},   {"ArrowRight", DIK_RIGHT},   {"ArrowUp", DIK_UP},
      {"ArrowDown", DIK_DOWN},   {"KeyZ", DIK_Z},             {"KeyX", DIK_X},
      {"KeyL", DIK_L},           {"Semicolon", DIK_SEMICOLON}, {"KeyP", DIK_P},
      {"ShiftLeft", DIK_LSHIFT}, {"ShiftRight", DIK_RSHIFT},  {"Escape", DIK_ESCAPE},
      {"Enter", DIK_RETURN},     {"NumpadEnter", DIK_NUMPADENTER}, {"Space", DIK_SPACE},
      {"Digit1", DIK_1},         {"Digit9", DIK_1 + 8},       {"Digit0", DIK_0},
      {"Numpad0", DIK_NUMPAD0},  {"Numpad7", DIK_NUMPAD7},    {"NumpadAdd", DIK_ADD},
      {"ControlLeft", DIK_LCONTROL}, {"ControlRight", DIK_RCONTROL},
      {"AltLeft", DIK_LMENU},    {"AltRight", DIK_RMENU},     {"F1", DIK_F1},
      {"F10", DIK_F1 + 9},       {"F12", DIK_F12},
  };
  for (const Case& c : cases) EXPECT_EQ(DikFromCode(c.code), c.dik) << c.code;
  // Zero is the answer for a code the table does not have, and for an empty or null one.
  EXPECT_EQ(DikFromCode("IntlYen"), 0);
  EXPECT_EQ(DikFromCode(""), 0);
  EXPECT_EQ(DikFromCode(nullptr), 0);
}

// Collects the DIK codes that browser keys can produce, then looks up the entries of both key maps
// in that set. A key newly bound in a map must also be in the lists here, or the test fails even
// if DikFromCode knows it.
TEST(BrowserKeys, EveryKeyOfBothMapsIsReachable) {
  std::set<int> reachable;
  for (const char* c = "QWERTYUIOPASDFGHJKLZXCVBNM"; *c; ++c)
    reachable.insert(DikFromCode((std::string("Key") + *c).c_str()));
  for (char d = '0'; d <= '9'; ++d) {
    reachable.insert(DikFromCode((std::string("Digit") + d).c_str()));
    reachable.insert(DikFromCode((std::string("Numpad") + d).c_str()));
  }
  for (const char* code : {"ArrowUp", "ArrowDown", "ArrowLeft", "ArrowRight", "ShiftLeft", "ShiftRight",
                           "ControlLeft", "ControlRight", "AltLeft", "AltRight", "Semicolon", "Comma", "Period",
                           "Slash", "Space", "Enter", "NumpadEnter", "NumpadAdd", "NumpadSubtract",
                           "NumpadMultiply", "NumpadDivide", "NumpadDecimal"})
    reachable.insert(DikFromCode(code));
  // Reads the maps as GameInput holds them, without opening any device.
  for (int map = 0; map < 2; ++map)
    for (int i = 0; i < kKeyMapEntries; ++i)
      EXPECT_TRUE(reachable.count(GameInput.KeyMap[map][i])) << "map " << map << " entry " << i;
}

// Arrows and Space would otherwise scroll the page while playing. F5 stays with the browser, so
// reloading still works, and a null code is not taken.
TEST(BrowserKeys, PlayKeysAreTakenFromThePage) {
  for (const char* code : {"ArrowUp", "ArrowDown", "ArrowLeft", "ArrowRight", "KeyZ", "Space", "Escape"})
    EXPECT_TRUE(platform::web::KeyIsTakenFromPage(code)) << code;
  EXPECT_FALSE(platform::web::KeyIsTakenFromPage("F5"));
  EXPECT_FALSE(platform::web::KeyIsTakenFromPage(nullptr));
}

}  // namespace
