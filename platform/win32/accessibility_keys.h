// The Sticky, Toggle and Filter Keys shortcuts while the game is active.
// Left Shift is a game button: five presses in a row would bring up
// Windows' "Turn on Sticky Keys?" box, which takes the focus from the
// game (holding Right Shift does the same for Filter Keys, holding Num Lock
// for Toggle Keys). While the game is active the shortcuts are off, unless
// the player has the feature itself turned on; the player's own settings
// come back when the game is left and when it ends.
#pragma once

#include "platform/win32/win32_window.h"

namespace platform::win32 {

// The settings to use while the game is active, from the player's: the
// shortcut and its confirmation off where the feature is off; as they are
// where the feature is on (the player uses it).
STICKYKEYS StickyKeysWhilePlaying(STICKYKEYS player);
TOGGLEKEYS ToggleKeysWhilePlaying(TOGGLEKEYS player);
FILTERKEYS FilterKeysWhilePlaying(FILTERKEYS player);

// Turns the shortcuts off (the player's settings read first) or back to the
// player's settings. Each call is a no-op when already in that state.
void SetAccessibilityShortcutsOff(bool off);

}  // namespace platform::win32
