// The command line of the desktop game, the same on every desktop system:
// how the picture is shown, how loud, and whether the game is recorded or a
// recording is watched. None of it reaches the game itself, which always
// sees one 320 x 240 screen and mixes at its own levels.
#pragma once

#include <string>
#include <vector>

namespace platform {

enum class ScreenMode { kUnset, kFullScreen, kWindow };

// A volume not given.
constexpr int kVolumeUnset = -1;

struct LaunchOptions {
  ScreenMode mode = ScreenMode::kUnset;  // unset: the remembered choice, else full screen
  int display = 0;                       // 1-based; 0: the monitor that holds the mouse
  int scale = 0;                         // the window's whole factor; 0: the largest that fits
  int soundVolume = kVolumeUnset;        // 0 to 100; unset: the remembered level, else 100
  int musicVolume = kVolumeUnset;
  std::string record;                    // --record FILE: the replay file the game is recorded into
  std::string play;                      // --play FILE: the replay file watched instead of playing
  std::string trace;                     // --trace FILE (with --record): the trace of the passes
};

// What the program's help says about its own system: where the high score
// and the remembered choice are kept (a paragraph ending in a newline).
struct LaunchHelp {
  const char* program;  // "kestravo"
  const char* places;
};

// Reads the words after the program's name. Returns -1 when the game is to
// start; otherwise the exit status to end with at once, with `text` to show:
// 0 after --help or --version (for standard output), 2 for an option it does
// not know or options that exclude each other (the reason and the usage, for
// standard error).
int ReadLaunchOptions(const std::vector<std::string>& args, const LaunchHelp& help, LaunchOptions* options,
                      std::string* text);

// The options the game was started with (what ReadLaunchOptions read).
const LaunchOptions& CurrentLaunchOptions();
void SetLaunchOptions(const LaunchOptions& options);

}  // namespace platform
