#include <cstring>
#include <string>

#include "platform/files.h"
#include "platform/headless/run_state.h"
#include "platform/shared/posix/program_file.h"

namespace platform {

std::size_t ExecutablePath(char* buffer, std::size_t size) {
  if (size == 0) return 0;
  std::string path;
  const std::string& appDir = headless::CurrentOptions().appDir;
  if (!appDir.empty()) {
    // --app-dir stands in for the directory the program lives in.
    path = appDir;
    if (path.back() != '/') path += '/';
    path += "kestravo-headless";
  } else {
    path = RunningProgramFile();
  }
  std::size_t length = path.size() < size - 1 ? path.size() : size - 1;
  std::memcpy(buffer, path.data(), length);
  buffer[length] = '\0';
  return length;
}

}  // namespace platform
