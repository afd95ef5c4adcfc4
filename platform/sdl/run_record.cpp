// The desktop game is recorded with --record FILE and plays a recording
// back with --play FILE (launch_options.h).
#include "platform/run_record.h"

#include <cstdio>
#include <cstdlib>

#include "kestravo_version.h"
#include "platform/shared/launch_options/launch_options.h"

namespace platform {

const char* RecordPath() {
  const std::string& path = CurrentLaunchOptions().record;
  return path.empty() ? nullptr : path.c_str();
}

const char* ReplayPath() {
  const std::string& path = CurrentLaunchOptions().play;
  return path.empty() ? nullptr : path.c_str();
}

bool ReplayWatched() { return true; }

const char* PlatformName() { return "linux"; }

const char* GameVersion() { return KESTRAVO_VERSION; }

void ReplayFailed(const char* reason) {
  std::fprintf(stderr, "kestravo: %s\n", reason);
  std::fflush(nullptr);
  // The window and the sound device go with the process.
  std::_Exit(2);
}

}  // namespace platform
