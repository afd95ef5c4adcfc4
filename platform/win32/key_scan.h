// The DIK number of the physical key a key message is about: the set-1 scan
// code in bits 16 to 23 of its lParam, plus 0x80 for an extended key (bit
// 24: the arrows, the right-hand Ctrl and Alt, the keypad's Enter and /, the
// block above the arrows). 0 when the message names no key.
#pragma once

#include <cstdint>

namespace platform::win32 {

inline unsigned DikFromKeyMessage(std::intptr_t lParam) {
  const auto bits = static_cast<std::uint32_t>(lParam);
  const unsigned scan = (bits >> 16) & 0x7F;
  if (scan == 0) return 0;
  return (bits & (1u << 24)) ? scan | 0x80 : scan;
}

}  // namespace platform::win32
