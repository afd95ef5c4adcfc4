// kestravo.exe is recorded with --record FILE (and writes its trace with
// --trace FILE) and plays a recording back with --play FILE, as the desktop
// options say (platform/shared/launch_options/).
#include "platform/run_record.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "kestravo_version.h"
#include "platform/shared/launch_options/launch_options.h"
#include "platform/win32/launch.h"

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
const char* PlatformName() { return "windows"; }
const char* GameVersion() { return KESTRAVO_VERSION; }

void ReplayFailed(const char* reason) {
  // On the console where there is one, else in a box, as the options' errors.
  win32::ShowLaunchText(std::string("kestravo: ") + reason + "\n", true);
  std::fflush(nullptr);
  std::_Exit(2);
}

}  // namespace platform
