#include <cstring>
#include <string>

#include "platform/files.h"
#include "platform/shared/posix/program_file.h"

namespace platform {

std::size_t ExecutablePath(char* buffer, std::size_t size) {
  if (size == 0) return 0;
  // The real file behind any symlink, so a game started through bin/ finds
  // the assets installed beside the program itself.
  const std::string path = RunningProgramFile();
  const std::size_t length = path.size() < size - 1 ? path.size() : size - 1;
  std::memcpy(buffer, path.data(), length);
  buffer[length] = '\0';
  return length;
}

}  // namespace platform
