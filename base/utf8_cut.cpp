#include "base/utf8_cut.h"

#include <cstring>

std::size_t Utf8FitLength(const char* text, std::size_t room) {
  const std::size_t length = std::strlen(text);
  if (length < room) return length;
  if (room == 0) return 0;
  std::size_t end = room - 1;
  // Back off to the start of a character rather than keep half of one.
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return end;
}
