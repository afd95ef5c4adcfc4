// The player's choice of window or full screen, kept between runs in
// %LOCALAPPDATA%\KESTRAVO\screen: one line, "window" or "fullscreen", as on
// Linux. The game's own settings file is not touched.
#pragma once

#include "platform/shared/launch_options/launch_options.h"

namespace platform::win32 {

// The remembered choice; kUnset when there is none or it cannot be read.
ScreenMode LoadScreenChoice();

// Keeps the choice (the file is replaced whole). False when it could not be
// written; the game plays on regardless.
bool SaveScreenChoice(ScreenMode mode);

}  // namespace platform::win32
