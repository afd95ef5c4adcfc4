// What the game holds from the system only while it is the active
// application, and gives back when the player switches away (Alt+Tab, a
// click elsewhere, minimised) and when it ends:
//   - the screen on and the machine awake (a game played with a controller
//     gives the system no input it counts);
//   - the multimedia timer at its finest period (1 ms), which costs power
//     across the whole system;
//   - the Sticky, Toggle and Filter Keys shortcuts off (accessibility_keys.h).
#pragma once

namespace platform::win32 {

// Takes (true) or gives back (false) all of it; a no-op when already so.
void SetGameActive(bool active);

// Whether it is held now.
bool GameActiveHeld();

}  // namespace platform::win32
