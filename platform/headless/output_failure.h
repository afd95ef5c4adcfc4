// An output of the run (trace, frames, audio) that cannot be written ends the
// run at once with exit status 2 and the reason on standard error: a run
// whose results are missing must not look like one that succeeded.
#pragma once

#include <string>

namespace headless {

// Prints "kestravo-headless: cannot write WHAT PATH: REASON" (the reason from
// errno when it is set) and ends the process with status 2.
[[noreturn]] void OutputFailed(const char* what, const std::string& path);

// Makes the frames directory (and its parents) if it is missing; false with
// errno set when it cannot be made or is not a writable directory.
bool PrepareFrameDir(const std::string& dir);

}  // namespace headless
