/*
 * Converts between UTF-8 and UTF-16 in two passes, one to measure and one to fill; null, empty or
 * unmeasurable text gives an empty string.
 */
#include "platform/shared/windows/wide_text.h"

#include <windows.h>

namespace platform {

std::wstring WideFromUtf8(const char* text) {
  if (!text || !*text) return {};
  const int length = MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0);
  if (length <= 0) return {};
  std::wstring out(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text, -1, out.data(), length);
  // With -1 as input length the count includes the terminator: "abc" measures 4 and is cut to 3.
  out.resize(static_cast<std::size_t>(length - 1));
  return out;
}

std::string Utf8FromWide(const wchar_t* text) {
  if (!text || !*text) return {};
  const int length = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  if (length <= 0) return {};
  std::string out(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), length, nullptr, nullptr);
  out.resize(static_cast<std::size_t>(length - 1));
  return out;
}

std::wstring WidePath(const char* path) {
  std::wstring wide = WideFromUtf8(path);
  // The save code splits paths at backslashes and colons only, so no slash may remain.
  for (wchar_t& c : wide)
    if (c == L'/') c = L'\\';
  return wide;
}

}  // namespace platform
