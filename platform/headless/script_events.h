// Carrying out the script's `at N` events.
#pragma once

#include <cstdint>

#include "platform/window.h"

namespace headless {

// Applies every event of `at pass`, in the order written.
void ApplyScriptEvents(std::uint64_t pass);

// Applies what must happen after idle pass `pass` (`end`).
void AfterPass(std::uint64_t pass);

// From the window: a deactivation posts WM_ACTIVATEAPP 0 now; the next wait
// for messages lasts `ms` and reactivates.
void BeginDeactivation(std::uint32_t ms);
void ResetWindowForRun();

// Hands an event or a message to the game window's queue.
void HandToWindow(const platform::WindowEvent& event);
void PostToWindow(unsigned message, WPARAM wParam, LPARAM lParam);

}  // namespace headless
