#include "base/app_path.h"

#include <cstring>
#include <string>

#include "base/utf8_cut.h"
#include "platform/files.h"

namespace {
// Room for any path the system allows (PATH_MAX), so that a program in a
// deep directory still finds its files.
char AppPathBuffer[4096];
}

const char* GetAppPath() {
  // A path longer than the buffer is cut, never inside a character.
  const std::string path = platform::ExecutablePath();
  const std::size_t length = Utf8FitLength(path.c_str(), sizeof AppPathBuffer);
  std::memcpy(AppPathBuffer, path.data(), length);
  AppPathBuffer[length] = '\0';
  // Keep everything up to and including the last separator: the program's
  // directory, ready for an asset name to be appended.
  char* last = std::strrchr(AppPathBuffer, platform::kPathSeparator);
  if (last) {
    last[1] = '\0';
  } else {
    AppPathBuffer[0] = '\0';
  }
  return AppPathBuffer;
}
