#pragma once

// The game's entry point: window, start-up, then the message and frame loop
// until the window is gone. Always returns 0.
int WinMain();
