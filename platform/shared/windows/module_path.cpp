/*
 * Fetches the executable's path into a buffer that grows until it fits.
 */
#include "platform/shared/windows/module_path.h"

#include <vector>

#include "platform/shared/windows/wide_text.h"

#include <windows.h>

namespace platform {

std::string ModulePath() {
  std::vector<wchar_t> path(MAX_PATH);
  for (;;) {
    const DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (n == 0) return "";
    // A count equal to the size means a truncated path: 260 grows to 520, and so on.
    if (n < path.size()) return Utf8FromWide(path.data());
    path.resize(path.size() * 2);
  }
}

}  // namespace platform
