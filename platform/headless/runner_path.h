// Where the runner's own program file is: its assets lie beside it.
#pragma once

#include <string>

namespace headless {

// The full path of the running program (empty when it cannot be found). A
// native runner reads /proc/self/exe; the runner built for Node.js is the
// script that node runs.
std::string RunnerPath();

}  // namespace headless
