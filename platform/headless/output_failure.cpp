#include "platform/headless/output_failure.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace headless {

void OutputFailed(const char* what, const std::string& path) {
  const int error = errno;
  std::fprintf(stderr, "kestravo-headless: cannot write %s %s: %s\n", what, path.c_str(),
               error ? std::strerror(error) : "write failed");
  // Whatever was written so far stays as it is; nothing else is finished.
  std::fflush(stderr);
  std::_Exit(2);
}

}  // namespace headless
