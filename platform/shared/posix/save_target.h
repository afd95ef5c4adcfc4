// Where a save of a file goes: through a symlink to the file it leads to, so
// that the link stays and its target takes the new bytes.
#pragma once

#include <sys/stat.h>

#include <climits>
#include <cstdlib>
#include <string>

namespace platform::posix {

// The file a symlink at path leads to, followed to the end; path itself when
// it is no link, or a link that leads nowhere.
inline std::string SaveTarget(const char* path) {
  struct stat info;
  if (lstat(path, &info) != 0 || !S_ISLNK(info.st_mode)) return path;
  char* resolved = realpath(path, nullptr);
  if (!resolved) return path;
  std::string target(resolved);
  std::free(resolved);
  return target;
}

}  // namespace platform::posix
