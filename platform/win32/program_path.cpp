// The program's path on Win32: the module's own.
#include "platform/files.h"
#include "platform/shared/windows/module_path.h"

namespace platform {

std::string ExecutablePath() { return ModulePath(); }

}  // namespace platform
