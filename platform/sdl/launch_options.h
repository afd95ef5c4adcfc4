// The command line of the desktop game on Linux (launch_options/ reads it).
#pragma once

#include "platform/shared/launch_options/launch_options.h"

namespace platform::sdl {

using platform::CurrentLaunchOptions;
using platform::LaunchOptions;
using platform::ScreenMode;
using platform::SetLaunchOptions;

// Reads argv. Returns -1 when the game is to start, otherwise the exit status
// to end with at once: 0 after --help or --version (printed to standard
// output), 2 for an option it does not know (with the usage on standard error).
int ParseLaunchOptions(int argc, char** argv, LaunchOptions* options);

}  // namespace platform::sdl
