// Key messages to the keyboard state's DIK numbers, by the physical key.
#include <gtest/gtest.h>

#include "platform/dik_codes.h"
#include "platform/win32/key_scan.h"

namespace {

// lParam of a key message: repeat count 1, the scan code, the extended bit.
std::intptr_t KeyParam(unsigned scan, bool extended, bool up = false) {
  // The scan code fills bits 16 to 23 and the extended flag is bit 24: the right arrow, 0x4D
  // extended, gives 0x014D0001.
  std::uint32_t bits = 1 | scan << 16 | (extended ? 1u << 24 : 0);
  // Bits 30 and 31 are both set in a key-up message: the key was down before, and is now being
  // released.
  if (up) bits |= 3u << 30;
  return static_cast<std::intptr_t>(bits);
}

struct KeyCase {
  const char* key;
  unsigned scan;
  bool extended;
  unsigned dik;
};

// Pairs such as keypad 6 and right arrow share a scan code and differ in the extended bit alone.
// Extended DIK numbers are the scan code plus 0x80 (0x4D becomes 0xCD), so scan code 0 with the
// bit set must still give 0, not 0x80.
TEST(KeyScan, KeyMessagesNameTheDikOfThePhysicalKey) {
  const KeyCase cases[] = {
      {"Z", 0x2C, false, DIK_Z},
      {"Escape", 0x01, false, DIK_ESCAPE},
      {"left Shift", 0x2A, false, DIK_LSHIFT},
      {"right Shift", 0x36, false, DIK_RSHIFT},
      {"keypad 6", 0x4D, false, DIK_NUMPAD6},
      {"right arrow", 0x4D, true, DIK_RIGHT},
      {"left arrow", 0x4B, true, DIK_LEFT},
      {"up arrow", 0x48, true, DIK_UP},
      {"Enter", 0x1C, false, DIK_RETURN},
      {"keypad Enter", 0x1C, true, DIK_NUMPADENTER},
      {"right Ctrl", 0x1D, true, DIK_RCONTROL},
      {"right Alt", 0x38, true, DIK_RMENU},
      {"no key", 0x00, false, 0},
      {"no key, extended", 0x00, true, 0},
  };
  for (const KeyCase& c : cases) {
    EXPECT_EQ(platform::win32::DikFromKeyMessage(KeyParam(c.scan, c.extended)), c.dik) << c.key;
    EXPECT_EQ(platform::win32::DikFromKeyMessage(KeyParam(c.scan, c.extended, true)), c.dik) << c.key << " up";
  }
}

}  // namespace
