#include <string>

#include "platform/files.h"
#include "platform/shared/posix/program_file.h"

namespace platform {

std::string ExecutablePath() {
  // The real file behind any symlink, so a game started through bin/ finds
  // the assets installed beside the program itself.
  return RunningProgramFile();
}

}  // namespace platform
