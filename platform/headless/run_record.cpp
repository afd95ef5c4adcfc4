// A headless run may be recorded (--record) or may replay a recording of any
// platform (--replay) in place of a script.
#include "platform/run_record.h"

#include <cstdio>
#include <cstdlib>

#include "kestravo_version.h"
#include "platform/headless/run_state.h"

namespace platform {

const char* RecordPath() {
  const std::string& path = headless::CurrentOptions().recordPath;
  return path.empty() ? nullptr : path.c_str();
}

const char* ReplayPath() {
  const std::string& path = headless::CurrentOptions().replayPath;
  return path.empty() ? nullptr : path.c_str();
}

bool ReplayWatched() { return false; }

const char* PlatformName() { return "headless"; }

const char* GameVersion() { return KESTRAVO_VERSION; }

void ReplayFailed(const char* reason) {
  std::fprintf(stderr, "kestravo-headless: %s\n", reason);
  // What was written of the trace, frames and audio stays; exit status 2.
  headless::EndRun();
  std::fflush(nullptr);
  std::_Exit(2);
}

}  // namespace platform
