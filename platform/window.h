// The game's window and its message queue.
//
// The window procedure receives messages as (message, wParam, lParam) with the
// numbers of platform/messages.h. Each platform turns its own events (focus,
// close requests, keys, moves) into these messages and queues them; the main
// loop takes them one at a time and hands them to the procedure.
#pragma once

#include "platform/messages.h"

namespace platform {

using WindowProc = LRESULT (*)(unsigned message, WPARAM wParam, LPARAM lParam);

struct Message {
  unsigned message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
};

// Creates the game window, titled `title` (borderless over the whole screen,
// unless the platform's own options ask for a window on the desktop), and
// shows it. Showing it activates the application: the procedure receives
// WM_ACTIVATEAPP (wParam 1) before this returns. False when no window could
// be made.
bool CreateGameWindow(const char* title, WindowProc proc);

// Takes the next waiting message off the queue. False when none is waiting.
// Gathers the platform's pending events into the queue first.
bool PeekWindowMessage(Message* msg);

// Calls the window procedure with the message and returns its result.
LRESULT DispatchWindowMessage(const Message& msg);

// Blocks until at least one message is waiting.
void WaitWindowMessage();

// Queues a message for the window.
void PostWindowMessage(unsigned message, WPARAM wParam, LPARAM lParam);

// Queues WM_QUIT with the exit code as wParam.
void PostQuitMessage(int exitCode);

// Destroys the window: the procedure receives WM_DESTROY before this returns.
void DestroyGameWindow();

// Minimises the window (the display is being given back to the desktop).
void MinimiseGameWindow();

// The platform's own handling of a message the game leaves alone. For
// WM_SETCURSOR it shows the arrow cursor and returns 1.
LRESULT DefaultWindowProc(unsigned message, WPARAM wParam, LPARAM lParam);

// Shows or hides the mouse cursor over the window.
void SetCursorVisible(bool visible);

// Releases any confinement of the mouse cursor to the window.
void ReleaseCursorClip();

// A message box's UTF-8 title and text, and the same in English (ASCII) for
// a platform whose fonts may lack the game's glyphs; null where the game has
// no English for it.
struct MessageBoxText {
  const char* title;
  const char* text;
  const char* englishTitle;
  const char* englishText;
};

// A modal message box owned by the window, with an OK button; returns when
// it is closed. Also written to standard error (title and text) so a run
// without a display still shows it.
void ShowMessageBox(const MessageBoxText& box);

// The system's simple beep.
void Beep();

}  // namespace platform
