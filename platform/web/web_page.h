// What the browser parts of the platform layer share. The page (index.html)
// hands each game instance a `page` object (Module.page) with its canvas,
// its dialogs and its audio context; these are the C++ side's ways to it.
#pragma once

#include <cstdint>

namespace platform::web {

// True while the page is visible: the game is then the active application.
bool PageVisible();

// Wakes a main loop that waits for messages (something was posted).
void WakeMessageWait();

// The key state, 0x80 for a key that is down, indexed by DIK code; cleared
// when the page loses the focus (the key releases go elsewhere then).
std::uint8_t* KeyState();

// The page is going away (closed, reloaded, navigated away from): the game
// has been closed and its instance must never run on.
bool PageClosed();

// The state a test driver may read (Module.kestravoState): updated after
// every idle pass, never read back by the game.
void PublishFrameShown();

}  // namespace platform::web
