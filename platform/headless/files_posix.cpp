#include <string>

#include "platform/files.h"
#include "platform/headless/run_state.h"
#include "platform/shared/posix/program_file.h"

namespace platform {

std::string ExecutablePath() {
  const std::string& appDir = headless::CurrentOptions().appDir;
  if (appDir.empty()) return RunningProgramFile();
  // --app-dir stands in for the directory the program lives in.
  std::string path = appDir;
  if (path.back() != '/') path += '/';
  return path + "kestravo-headless";
}

}  // namespace platform
