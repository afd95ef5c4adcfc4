/*
 * Reads the link /proc/self/exe; readlink adds no NUL, so the returned length bounds the string.
 */
#include "platform/headless/runner_path.h"

#include <unistd.h>

namespace headless {

std::string RunnerPath() {
  char link[4096];
  ssize_t n = readlink("/proc/self/exe", link, sizeof link - 1);
  return n > 0 ? std::string(link, static_cast<std::size_t>(n)) : std::string();
}

}  // namespace headless
