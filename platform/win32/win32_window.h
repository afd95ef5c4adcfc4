// What the Win32 parts of the platform layer share: the game window, the
// application's activation and the window procedure's hand-off of the
// messages other parts watch (keys for the keyboard state, display changes).
#pragma once

#include <windows.h>

namespace platform::win32 {

// The game's window; null before CreateGameWindow or after it is destroyed.
HWND GameHwnd();

// True while the game is the active application (between WM_ACTIVATEAPP
// with a nonzero and with a zero wParam).
bool AppIsActive();

// Each watcher sees every message the window receives, before the game's
// window procedure does; it cannot change or swallow it. Watchers run on the
// game's thread. Register from the part's own start-up.
using MessageWatcher = void (*)(UINT message, WPARAM wParam, LPARAM lParam);
void AddMessageWatcher(MessageWatcher watcher);

// Work done regularly while the game takes its messages (at most every
// `periodMs`): joystick arrivals, for one.
using PeriodicTask = void (*)();
void AddPeriodicTask(PeriodicTask task, DWORD periodMs);

// The display paints the window's client area from the last frame (after
// it was uncovered); null paints it black.
using PaintHandler = void (*)(HDC dc);
void SetPaintHandler(PaintHandler handler);

}  // namespace platform::win32
