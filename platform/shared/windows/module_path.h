// The path of the running program on Windows.
#pragma once

#include <string>

namespace platform {

// The module's own path, however long, as UTF-8; "" when the system does not
// say.
std::string ModulePath();

}  // namespace platform
