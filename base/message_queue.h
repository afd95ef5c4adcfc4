// The game window's message queue, the same on every platform: what the
// platform's events brought, what the game posted, taken one at a time by the
// main loop and handed to the window procedure.
#pragma once

#include "platform/window.h"

// Creates the game window (platform::CreateGameWindow) with an empty queue
// fed by its events. False when no window could be made.
bool CreateGameWindow(const char* title, platform::WindowProc proc);

// Takes the next waiting message off the queue. False when none is waiting.
// Gathers the platform's pending events into the queue first.
bool PeekWindowMessage(platform::Message* msg);

// Calls the window procedure with the message and returns its result.
LRESULT DispatchWindowMessage(const platform::Message& msg);

// Blocks until at least one message is waiting.
void WaitWindowMessage();

// Queues a message for the window; safe from any thread.
void PostWindowMessage(unsigned message, WPARAM wParam, LPARAM lParam);

// Queues WM_QUIT with the exit code as wParam.
void PostQuitMessage(int exitCode);

// The key message of a key event: WM_KEYDOWN or WM_KEYUP with the key's
// virtual-key code, or the WM_SYS* pair while Alt is held (the game swallows
// system keys; Alt+F4 reaches the system, whose close quits). The lParam
// carries a repeat count of 1, the scan code with the extended-key flag, and
// the previous-state and transition bits. WM_NULL for keys that have no
// virtual-key code.
platform::Message KeyMessage(const platform::WindowEvent& key);
