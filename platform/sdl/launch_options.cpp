#include "platform/sdl/launch_options.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#ifndef KESTRAVO_VERSION
#define KESTRAVO_VERSION "unknown"
#endif

namespace platform::sdl {
namespace {

LaunchOptions Current;

constexpr const char* kUsage =
    "Usage: kestravo [--window | --fullscreen] [--display N] [--scale N]\n"
    "                [--sound-volume N] [--music-volume N]\n";

constexpr const char* kHelp =
    "A fairground shooting gallery: five rounds, six shots a round, one high score.\n"
    "\n"
    "  --fullscreen   play full screen (the default)\n"
    "  --window       play in a window, the picture scaled by a whole factor\n"
    "  --display N    the monitor to play on, 1 for the first (default: the one\n"
    "                 that holds the mouse)\n"
    "  --scale N      the window's size, N times 320 x 240 (implies --window;\n"
    "                 default: the largest that fits 80 % of the monitor)\n"
    "  --sound-volume N  the loudness of the sound effects, 0 (off) to 100 (the\n"
    "                 default); remembered for the next start\n"
    "  --music-volume N  the same for the music\n"
    "  --help         show this help and quit\n"
    "  --version      show the version and quit\n"
    "\n"
    "Keys: Left and Right move the cross-hair, Z fires and starts, Left Shift\n"
    "starts and moves faster, Escape saves the high score and quits, Alt+Enter\n"
    "switches between full screen and a window (remembered for the next start).\n"
    "\n"
    "The high score is kept in Set.giw in the directory the game starts in; the\n"
    "choice of window or full screen and the volumes in\n"
    "${XDG_CONFIG_HOME:-~/.config}/kestravo/.\n";

int BadUsage(const char* format, const char* what) {
  std::fprintf(stderr, "kestravo: ");
  std::fprintf(stderr, format, what);
  std::fprintf(stderr, "\n%sTry 'kestravo --help' for more.\n", kUsage);
  return 2;
}

// A whole number from first to limit, the whole argument.
bool ReadNumber(const char* text, int first, int limit, int* out) {
  if (!text || !*text) return false;
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  if (*end != '\0' || value < first || value > limit) return false;
  *out = static_cast<int>(value);
  return true;
}

bool ReadCount(const char* text, int limit, int* out) { return ReadNumber(text, 1, limit, out); }

}  // namespace

int ParseLaunchOptions(int argc, char** argv, LaunchOptions* options) {
  *options = LaunchOptions{};
  bool scaleGiven = false;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    std::string value;
    bool hasValue = false;
    // --name=value as well as --name value.
    if (const std::size_t equals = arg.find('='); arg.rfind("--", 0) == 0 && equals != std::string::npos) {
      value = arg.substr(equals + 1);
      arg.resize(equals);
      hasValue = true;
    }
    auto next = [&]() -> const char* {
      if (hasValue) return value.c_str();
      return i + 1 < argc ? argv[++i] : nullptr;
    };
    if (arg == "--help" || arg == "-h") {
      std::fputs(kUsage, stdout);
      std::fputs(kHelp, stdout);
      return 0;
    } else if (arg == "--version") {
      std::printf("kestravo %s\n", KESTRAVO_VERSION);
      return 0;
    } else if (arg == "--window" || arg == "--windowed") {
      options->mode = ScreenMode::kWindow;
    } else if (arg == "--fullscreen") {
      options->mode = ScreenMode::kFullScreen;
    } else if (arg == "--display") {
      const char* text = next();
      if (!ReadCount(text, 64, &options->display))
        return BadUsage("--display wants a monitor number from 1 on, not '%s'", text ? text : "");
    } else if (arg == "--scale") {
      const char* text = next();
      if (!ReadCount(text, 64, &options->scale))
        return BadUsage("--scale wants a whole factor from 1 on, not '%s'", text ? text : "");
      scaleGiven = true;
    } else if (arg == "--sound-volume" || arg == "--music-volume") {
      const char* text = next();
      int* level = arg == "--sound-volume" ? &options->soundVolume : &options->musicVolume;
      if (!ReadNumber(text, 0, 100, level))
        return BadUsage((arg + " wants a level from 0 to 100, not '%s'").c_str(), text ? text : "");
    } else {
      return BadUsage("unknown option '%s'", argv[i]);
    }
    const bool takesValue = arg == "--display" || arg == "--scale" || arg == "--sound-volume" || arg == "--music-volume";
    if (hasValue && !takesValue) return BadUsage("'%s' takes no value", argv[i]);
  }
  // A window size asks for a window, unless full screen is asked for too.
  if (scaleGiven && options->mode == ScreenMode::kUnset) options->mode = ScreenMode::kWindow;
  return -1;
}

const LaunchOptions& CurrentLaunchOptions() { return Current; }
void SetLaunchOptions(const LaunchOptions& options) { Current = options; }

}  // namespace platform::sdl
