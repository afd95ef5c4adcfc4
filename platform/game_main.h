// The game's entry point, which the game defines and each platform's program
// runs once its own start-up is done (from main on a desktop).
#pragma once

// Window, start-up, then the message and frame loop until the window is
// gone. Always returns 0.
int WinMain();
