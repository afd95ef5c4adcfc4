// The desktop game's own folder for what it remembers between runs:
// $XDG_CONFIG_HOME/kestravo, by default ~/.config/kestravo.
#pragma once

#include <string>

#include "platform/shared/launch_options/launch_options.h"

namespace platform::sdl {

// The folder; empty when neither an absolute XDG_CONFIG_HOME nor HOME is set.
std::string ConfigDir();

// Makes the folder and its parents where missing. False when it cannot be.
bool MakeConfigDir(const std::string& dir);

// The levels of sound and music for this run, from the launch options and
// the folder's volume file (see volume_choice.h).
void ChooseVolume(const LaunchOptions& options);

}  // namespace platform::sdl
