#include <unistd.h>

#include <cstring>

#include "platform/files.h"

namespace platform {

std::size_t ExecutablePath(char* buffer, std::size_t size) {
  if (size == 0) return 0;
  // The real file behind any symlink, so a game started through bin/ finds
  // the assets installed beside the program itself.
  char link[4096];
  ssize_t n = readlink("/proc/self/exe", link, sizeof link - 1);
  std::size_t length = n > 0 ? static_cast<std::size_t>(n) : 0;
  if (length > size - 1) length = size - 1;
  std::memcpy(buffer, link, length);
  buffer[length] = '\0';
  return length;
}

}  // namespace platform
