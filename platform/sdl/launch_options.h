// The command line of the desktop game: how the picture is shown, and how
// loud. None of it reaches the game itself, which always sees one 320 x 240
// screen and mixes at its own levels.
#pragma once

namespace platform::sdl {

enum class ScreenMode { kUnset, kFullScreen, kWindow };

struct LaunchOptions {
  ScreenMode mode = ScreenMode::kUnset;  // unset: the remembered choice, else full screen
  int display = 0;                       // 1-based; 0: the monitor that holds the mouse
  int scale = 0;                         // the window's whole factor; 0: the largest that fits
  int soundVolume = -1;                  // 0 to 100; -1: the remembered level, else 100
  int musicVolume = -1;
};

// Reads argv. Returns -1 when the game is to start, otherwise the exit status
// to end with at once: 0 after --help or --version (printed to standard
// output), 2 for an option it does not know (with the usage on standard error).
int ParseLaunchOptions(int argc, char** argv, LaunchOptions* options);

// The options the game was started with (what ParseLaunchOptions read).
const LaunchOptions& CurrentLaunchOptions();
void SetLaunchOptions(const LaunchOptions& options);

}  // namespace platform::sdl
