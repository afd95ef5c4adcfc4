#include "platform/files.h"

#include <cstring>
#include <string>
#include <vector>

#include "platform/shared/windows/wide_text.h"
#include "platform/win32/win32_window.h"

namespace platform {

std::size_t ExecutablePath(char* buffer, std::size_t size) {
  if (size == 0) return 0;
  // The module's own path, however long, as UTF-8.
  std::vector<wchar_t> path(MAX_PATH);
  for (;;) {
    const DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (n == 0) {
      path[0] = L'\0';
      break;
    }
    if (n < path.size()) break;
    path.resize(path.size() * 2);
  }
  const std::string utf8 = Utf8FromWide(path.data());
  std::size_t length = utf8.size() < size - 1 ? utf8.size() : size - 1;
  // Never cut a character in two.
  while (length > 0 && length < utf8.size() && (static_cast<unsigned char>(utf8[length]) & 0xC0) == 0x80) --length;
  std::memcpy(buffer, utf8.data(), length);
  buffer[length] = '\0';
  return length;
}

}  // namespace platform
