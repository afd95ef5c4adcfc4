// The frames directory on Windows: the path as a wide string, either slash a
// separator, each missing component made in turn.
#include <cerrno>
#include <string>

#include "platform/headless/output_failure.h"
#include "platform/shared/windows/wide_text.h"

#include <windows.h>

namespace headless {

bool PrepareFrameDir(const std::string& dir) {
  const std::wstring path = platform::WidePath(dir.c_str());
  for (std::size_t slash = path.find(L'\\', 1);; slash = path.find(L'\\', slash + 1)) {
    const std::wstring part = path.substr(0, slash);
    // "C:" names a drive, not a folder to make.
    const bool drive = part.size() == 2 && part[1] == L':';
    if (!part.empty() && !drive && !CreateDirectoryW(part.c_str(), nullptr) &&
        GetLastError() != ERROR_ALREADY_EXISTS) {
      errno = GetLastError() == ERROR_ACCESS_DENIED ? EACCES : ENOENT;
      return false;
    }
    if (slash == std::wstring::npos) break;
  }
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    errno = ENOENT;
    return false;
  }
  if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
    errno = ENOTDIR;
    return false;
  }
  errno = 0;
  return true;
}

}  // namespace headless
