// The frames directory on a POSIX system.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/headless/output_failure.h"

namespace headless {

bool PrepareFrameDir(const std::string& dir) {
  // Each missing component in turn, as mkdir -p does.
  for (std::size_t slash = dir.find('/', 1);; slash = dir.find('/', slash + 1)) {
    const std::string part = dir.substr(0, slash);
    if (!part.empty() && ::mkdir(part.c_str(), 0777) != 0 && errno != EEXIST) return false;
    if (slash == std::string::npos) break;
  }
  struct stat info {};
  if (::stat(dir.c_str(), &info) != 0) return false;
  if (!S_ISDIR(info.st_mode)) {
    errno = ENOTDIR;
    return false;
  }
  if (::access(dir.c_str(), W_OK | X_OK) != 0) return false;
  errno = 0;
  return true;
}

}  // namespace headless
