// Where the game window goes and how it looks: full screen (a borderless
// pop-up covering one monitor) or a window on the desktop, framed and
// resizable, whose picture the display scales by a whole factor on black.
// Alt+Enter switches between the two; the choice is kept for the next start.
#pragma once

#include <string>

#include "platform/win32/win32_window.h"

namespace platform::win32 {

// The mode and monitor for this run: the command line's, else the
// remembered choice, else full screen on the monitor that holds the mouse.
// False, with the reason in `error`, for a monitor that is not there.
bool ChooseWindowPlace(std::string* error);

// The style and the outer rectangle of the window to make.
DWORD PlacedWindowStyle();
RECT PlacedWindowRect();

bool FullScreenWanted();

// Alt+Enter: full screen to window or back, on the monitor the window is on
// now, and remember it.
void ToggleScreenMode(HWND hwnd);

// In full screen the window keeps covering whichever monitor holds most of
// it, after a change of the monitor's resolution or a move to another one.
void KeepFullScreenPlace(HWND hwnd);

// A window moved to a monitor of another DPI takes the size the system
// suggests for it there (`suggested`, from WM_DPICHANGED).
void FollowDpiChange(HWND hwnd, const RECT* suggested);

// A window is never made smaller than the picture.
void LimitWindowSize(MINMAXINFO* info);

// The window's whole factor on a monitor of w x h pixels: the one asked for,
// or the largest whose window fits 80 % of the monitor.
int WindowFactor(int monitorWidth, int monitorHeight, int asked);

}  // namespace platform::win32
