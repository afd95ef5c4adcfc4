// The program path of the Windows runner: the module's path, or the
// --app-dir folder in its place, with Windows separators.
#include <cstring>
#include <string>
#include <vector>

#include "platform/shared/windows/wide_text.h"
#include "platform/files.h"
#include "platform/headless/run_state.h"

#include <windows.h>

namespace platform {

std::size_t ExecutablePath(char* buffer, std::size_t size) {
  if (size == 0) return 0;
  std::string path;
  const std::string& appDir = headless::CurrentOptions().appDir;
  if (!appDir.empty()) {
    path = appDir;
    for (char& c : path)
      if (c == '/') c = '\\';
    if (path.back() != '\\') path += '\\';
    path += "kestravo-headless.exe";
  } else {
    std::vector<wchar_t> module(32768);
    const DWORD n = GetModuleFileNameW(nullptr, module.data(), static_cast<DWORD>(module.size()));
    if (n > 0 && n < module.size()) path = Utf8FromWide(module.data());
  }
  std::size_t length = path.size() < size - 1 ? path.size() : size - 1;
  std::memcpy(buffer, path.data(), length);
  buffer[length] = '\0';
  return length;
}

}  // namespace platform
