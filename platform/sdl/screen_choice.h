// The player's choice of window or full screen, kept between runs in the
// desktop layer's own small file, $XDG_CONFIG_HOME/kestravo/screen (by
// default ~/.config/kestravo/screen): one line, "window" or "fullscreen".
// The game's own settings file is not touched.
#pragma once

#include <string>

#include "platform/sdl/launch_options.h"

namespace platform::sdl {

// Where the file lives; empty when neither XDG_CONFIG_HOME nor HOME is set.
std::string ScreenChoicePath();

// The remembered choice; kUnset when there is none or the file is unreadable.
ScreenMode LoadScreenChoice();

// Keeps the choice (the directory is made if missing; the file is replaced
// whole). False when it could not be written; the game plays on regardless.
bool SaveScreenChoice(ScreenMode mode);

}  // namespace platform::sdl
