// The file of the running program on Linux.
#pragma once

#include <string>

namespace platform {

// The real file behind /proc/self/exe (any symlink resolved), or "" when the
// system does not say.
std::string RunningProgramFile();

}  // namespace platform
