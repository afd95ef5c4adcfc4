// The game's window and the events it receives.
//
// The window procedure receives messages as (message, wParam, lParam) with the
// numbers of platform/messages.h. Each platform hands its own events (focus,
// close requests, keys, moves) to the sink the portable message queue gave it
// (base/message_queue.h), which queues them for the main loop.
#pragma once

#include "platform/messages.h"

namespace platform {

using WindowProc = LRESULT (*)(unsigned message, WPARAM wParam, LPARAM lParam);

struct Message {
  unsigned message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
};

// One thing an event of the window brought: a message as it is, or a key
// pressed or released, of which the queue makes the key message.
struct WindowEvent {
  enum class Kind : unsigned char { Message, Key };
  Kind kind = Kind::Message;
  Message message;  // Kind::Message
  // For a message taken off the system's own queue: hands it back to the
  // system for its dispatch (which reaches the window procedure); null for
  // the others, which go to the window procedure directly.
  LRESULT (*dispatch)(const Message& msg) = nullptr;
  int dik = 0;          // Kind::Key: the key's DIK code (platform/dik_codes.h)
  bool down = false;    // pressed, or released
  bool repeat = false;  // the key's automatic repeat while it is held
  bool alt = false;     // Alt is held
};

// Where the platform hands each event, on the thread that runs the game.
using WindowEventSink = void (*)(const WindowEvent& event);

// Creates the game window, titled `title` (borderless over the whole screen,
// unless the platform's own options ask for a window on the desktop), and
// shows it. Showing it activates the application: the procedure receives
// WM_ACTIVATEAPP (wParam 1) before this returns. False when no window could
// be made.
bool CreateGameWindow(const char* title, WindowProc proc, WindowEventSink sink);

// Hands the events that are waiting to the sink.
void GatherWindowEvents();

// Blocks until an event has come and is handed on, or WakeWindowWait was
// called, or a while has passed.
void WaitWindowEvents();

// Ends a WaitWindowEvents; safe from any thread.
void WakeWindowWait();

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
