// The Linux game's part of recording and replaying (the rest is the desktop
// options' own, platform/shared/launch_options/run_record.cpp).
#include "platform/run_record.h"

#include <cstdio>
#include <cstdlib>

namespace platform {

const char* PlatformName() { return "linux"; }

void ReplayFailed(const char* reason) {
  std::fprintf(stderr, "kestravo: %s\n", reason);
  std::fflush(nullptr);
  // The window and the sound device go with the process.
  std::_Exit(2);
}

}  // namespace platform
