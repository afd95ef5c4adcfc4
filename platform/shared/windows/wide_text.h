// The game's text is UTF-8; the Windows interfaces take UTF-16.
#pragma once

#include <string>

namespace platform {

// UTF-8 to UTF-16; bytes that are not UTF-8 become U+FFFD.
std::wstring WideFromUtf8(const char* text);

// UTF-16 to UTF-8.
std::string Utf8FromWide(const wchar_t* text);

// A path as the game names it (UTF-8, backslashes or slashes) as a wide
// Windows path.
std::wstring WidePath(const char* path);

}  // namespace platform
