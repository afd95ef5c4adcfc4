// The desktop game is recorded with --record FILE and plays a recording back
// with --play FILE, watched by the player, on Linux and Windows alike. Each
// program names its platform and says in its own way why a replay failed.
#include "platform/run_record.h"

#include <string>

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

const char* GameVersion() { return KESTRAVO_VERSION; }

}  // namespace platform
