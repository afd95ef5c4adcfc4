// The desktop game's own folder for what it remembers between runs:
// $XDG_CONFIG_HOME/kestravo, by default ~/.config/kestravo.
#pragma once

#include <string>

namespace platform::sdl {

// The folder; empty when neither an absolute XDG_CONFIG_HOME nor HOME is set.
std::string ConfigDir();

// Makes the folder and its parents where missing. False when it cannot be.
bool MakeConfigDir(const std::string& dir);

}  // namespace platform::sdl
