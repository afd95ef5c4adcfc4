/*
 * Reads the /proc/self/exe link; readlink adds no terminator, so the returned count sets the
 * string's length.
 */
#include "platform/shared/posix/program_file.h"

#include <unistd.h>

namespace platform {

std::string RunningProgramFile() {
  char link[4096];
  const ssize_t n = readlink("/proc/self/exe", link, sizeof link - 1);
  return n > 0 ? std::string(link, static_cast<std::size_t>(n)) : std::string();
}

}  // namespace platform
