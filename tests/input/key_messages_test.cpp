// The one key table and the key messages every platform's keys become.
#include <gtest/gtest.h>

#include "base/key_table.h"
#include "base/message_queue.h"
#include "platform/dik_codes.h"

namespace {

// Builds the platform's key event; a plain press or release leaves repeat and alt false.
platform::WindowEvent Key(int dik, bool down, bool repeat = false, bool alt = false) {
  platform::WindowEvent key;
  key.kind = platform::WindowEvent::Kind::Key;
  key.dik = dik;
  key.down = down;
  key.repeat = repeat;
  key.alt = alt;
  return key;
}

// The expected lParam has the repeat count 1 in the low word, the scan code in bits 16 to 23, the
// extended flag in bit 24, "was down before" in bit 30 and "being released" in bit 31. Z has scan
// code 0x2C, so a press is 0x002C0001, a repeat adds 0x40000000 and a release sets both top bits,
// 0xC02C0001. Alt itself gives the SYS messages even with the alt flag false.
TEST(KeyMessages, MessageAndBits) {
  struct Case {
    const char* what;
    platform::WindowEvent key;
    unsigned message;
    WPARAM vk;
    std::uint32_t lParam;
  } cases[] = {
      {"Z pressed", Key(DIK_Z, true), WM_KEYDOWN, 'Z', 0x002C0001u},
      {"Z held (repeat)", Key(DIK_Z, true, true), WM_KEYDOWN, 'Z', 0x402C0001u},
      {"Z released", Key(DIK_Z, false), WM_KEYUP, 'Z', 0xC02C0001u},
      {"left arrow, an extended key", Key(DIK_LEFT, true), WM_KEYDOWN, VK_LEFT, 0x014B0001u},
      {"keypad Enter", Key(DIK_NUMPADENTER, true), WM_KEYDOWN, VK_RETURN, 0x011C0001u},
      {"right shift as the generic shift", Key(DIK_RSHIFT, true), WM_KEYDOWN, VK_SHIFT, 0x00360001u},
      {"Z with Alt held", Key(DIK_Z, true, false, true), WM_SYSKEYDOWN, 'Z', 0x002C0001u},
      {"F4 released with Alt held", Key(DIK_F1 + 3, false, false, true), WM_SYSKEYUP, VK_F1 + 3, 0xC03E0001u},
      {"Alt itself", Key(DIK_LMENU, true), WM_SYSKEYDOWN, VK_MENU, 0x00380001u},
      {"right Alt released", Key(DIK_RMENU, false), WM_SYSKEYUP, VK_MENU, 0xC1380001u},
  };
  for (const Case& c : cases) {
    const platform::Message msg = KeyMessage(c.key);
    EXPECT_EQ(msg.message, c.message) << c.what;
    EXPECT_EQ(msg.wParam, c.vk) << c.what;
    // Release values have the top bit set; comparing as unsigned 32 bits keeps the sign out of it.
    EXPECT_EQ(static_cast<std::uint32_t>(msg.lParam), c.lParam) << c.what;
  }
  // A key without a virtual-key code sends nothing.
  EXPECT_EQ(KeyMessage(Key(DIK_LBRACKET, true)).message, WM_NULL);
}

TEST(KeyMessages, VirtualKeysOfTheRows) {
  for (int d = 1; d <= 9; ++d) EXPECT_EQ(VirtualKeyOfDik(DIK_1 + d - 1), '0' + d);
  EXPECT_EQ(VirtualKeyOfDik(DIK_0), '0');
  for (int f = 1; f <= 10; ++f) EXPECT_EQ(VirtualKeyOfDik(DIK_F1 + f - 1), VK_F1 + f - 1);
  // F11 and F12 do not follow F10 in the DIK codes, so the loop stops at 10.
  EXPECT_EQ(VirtualKeyOfDik(DIK_F11), VK_F1 + 10);
  EXPECT_EQ(VirtualKeyOfDik(DIK_F12), VK_F1 + 11);
  const char* letters = "QWERTYUIOPASDFGHJKLZXCVBNM";
  const int diks[] = {DIK_Q, DIK_W, DIK_E, DIK_R, DIK_T, DIK_Y, DIK_U, DIK_I, DIK_O, DIK_P, DIK_A, DIK_S, DIK_D,
                      DIK_F, DIK_G, DIK_H, DIK_J, DIK_K, DIK_L, DIK_Z, DIK_X, DIK_C, DIK_V, DIK_B, DIK_N, DIK_M};
  // Letters and codes are paired by index, so both lists must keep the same order and length.
  for (int i = 0; letters[i]; ++i) EXPECT_EQ(VirtualKeyOfDik(diks[i]), letters[i]) << letters[i];
  for (int n = 0; n <= 9; ++n) {
    // Keypad scan codes follow the rows of keys, not the digits, so they are listed one by one.
    const int pad[] = {DIK_NUMPAD0, DIK_NUMPAD1, DIK_NUMPAD2, DIK_NUMPAD3, DIK_NUMPAD4,
                       DIK_NUMPAD5, DIK_NUMPAD6, DIK_NUMPAD7, DIK_NUMPAD8, DIK_NUMPAD9};
    EXPECT_EQ(VirtualKeyOfDik(pad[n]), VK_NUMPAD0 + n) << "keypad " << n;
  }
}

}  // namespace
