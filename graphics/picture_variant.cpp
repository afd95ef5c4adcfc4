#include "graphics/picture_variant.h"

#include <cctype>
#include <cstring>

namespace {

// The pictures with the fire key on them: the title with its controls
// line, the blinking start prompt and the final score board's plaque.
const char* const kKeyPictures[] = {"Bmp\\Title.bmp", "Bmp\\Start.bmp", "Bmp\\ScoreBack.bmp"};

bool SameName(const char* a, const char* b) {
  for (; *a && *b; ++a, ++b) {
    const char ca = *a == '/' ? '\\' : static_cast<char>(std::tolower(static_cast<unsigned char>(*a)));
    const char cb = *b == '/' ? '\\' : static_cast<char>(std::tolower(static_cast<unsigned char>(*b)));
    if (ca != cb) return false;
  }
  return *a == *b;
}

}  // namespace

std::string KeyLetterVariant(const char* name, char letter) {
  if (letter < 'A' || letter > 'Y') return {};
  for (const char* picture : kKeyPictures) {
    if (!SameName(name, picture)) continue;
    std::string variant(name, std::strlen(name) - 4);  // without ".bmp"
    return variant + '-' + letter + (name + std::strlen(name) - 4);
  }
  return {};
}
