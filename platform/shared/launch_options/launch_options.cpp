/*
 * Turns the command line into a LaunchOptions, or into an exit status and a text to show.
 * ReadLaunchOptions walks the words once and returns at the first error, --help or --version;
 * rules between options are checked after the walk, so they hold whatever the order of the words.
 * When an option is repeated, the later value replaces the earlier. The result reaches the rest of
 * the program only through SetLaunchOptions, and until that call CurrentLaunchOptions gives the
 * defaults.
 */
#include "platform/shared/launch_options/launch_options.h"

#include <cstdlib>

#include "kestravo_version.h"

namespace platform {
namespace {

// RecordPath and ReplayPath hand out pointers into these strings, so setting the options again can
// leave such a pointer dangling.
LaunchOptions Current;

std::string Usage(const LaunchHelp& help) {
  // As wide as "Usage: " and the program's name, so the continued lines start under the first
  // option.
  const std::string indent = "       " + std::string(std::char_traits<char>::length(help.program), ' ');
  return std::string("Usage: ") + help.program + " [--window | --fullscreen] [--display N] [--scale N]\n" + indent +
         " [--sound-volume N] [--music-volume N]\n" + indent + " [--record FILE [--trace FILE] | --play FILE]\n";
}

// The ranges and defaults named here are plain text: a limit changed in ReadLaunchOptions has to
// be changed here too.
constexpr const char* kHelp =
    "A fairground shooting gallery: five rounds, six shots a round, one high score.\n"
    "\n"
    "  --fullscreen   play full screen (the default)\n"
    "  --window       play in a window, the picture scaled by a whole factor\n"
    "  --display N    the monitor to play on, 1 for the first (default: the one\n"
    "                 that holds the mouse)\n"
    "  --scale N      the window's size, N times 320 x 240 (implies --window;\n"
    "                 default: the largest that fits 80 % of the monitor)\n"
    "  --sound-volume N  the loudness of the sound effects, from 0 (off) to 100\n"
    "                 (the default); remembered for the next starts\n"
    "  --music-volume N  the same for the music\n"
    "  --record FILE  record the game into the replay file FILE, to watch or share\n"
    "  --trace FILE   with --record: also write what each pass did, as JSON lines\n"
    "  --play FILE    watch the game recorded in FILE (Escape ends it; the high\n"
    "                 score is left as it is)\n"
    "  --help         show this help and quit\n"
    "  --version      show the version and quit\n"
    "\n"
    "Keys: Left and Right move the cross-hair, Z fires and starts, Left Shift\n"
    "starts and moves faster, Escape saves the high score and quits, Alt+Enter\n"
    "switches between full screen and a window (remembered for the next start).\n"
    "\n";

std::string BadUsage(const LaunchHelp& help, const std::string& reason) {
  return std::string(help.program) + ": " + reason + "\n" + Usage(help) + "Try '" + help.program +
         " --help' for more.\n";
}

// A whole number from first to limit, the whole argument.
bool ReadNumber(const char* text, int first, int limit, int* out) {
  // Null means the option was the last word. The empty text of "--sound-volume=" needs its own
  // test, since strtol would read it as 0 with nothing left over.
  if (!text || !*text) return false;
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  // "12x" leaves end on the x and is refused. A number too big for long comes back as LONG_MAX,
  // which is above the limits used here.
  if (*end != '\0' || value < first || value > limit) return false;
  *out = static_cast<int>(value);
  return true;
}

bool ReadCount(const char* text, int limit, int* out) { return ReadNumber(text, 1, limit, out); }

// A new option with a number belongs in this list, or its --name=value form is refused as taking
// no value.
bool TakesValue(const std::string& option) {
  return option == "--display" || option == "--scale" || option == "--sound-volume" || option == "--music-volume";
}

}  // namespace

// After a return of 0 or 2, options may hold the words read so far; it is complete only after -1.
int ReadLaunchOptions(const std::vector<std::string>& args, const LaunchHelp& help, LaunchOptions* options,
                      std::string* text) {
  *options = LaunchOptions{};
  text->clear();
  // Acted on after the loop, so that --scale 2 stays full screen with --fullscreen on either side
  // of it.
  bool scaleGiven = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string arg = args[i];
    std::string value;
    bool hasValue = false;
    // --name=value as well as --name value.
    if (const std::size_t equals = arg.find('='); arg.rfind("--", 0) == 0 && equals != std::string::npos) {
      // The first equals sign splits the word: --record=a=b names the file "a=b".
      value = arg.substr(equals + 1);
      arg.resize(equals);
      hasValue = true;
    }
    // Taking the following word moves i past it, so this is called once per option. That word is
    // taken even if it looks like an option: --record --window records into a file named
    // "--window".
    auto next = [&]() -> const char* {
      if (hasValue) return value.c_str();
      return i + 1 < args.size() ? args[++i].c_str() : nullptr;
    };
    const bool takesFile = arg == "--record" || arg == "--play" || arg == "--trace";
    if (hasValue && !TakesValue(arg) && !takesFile) {
      *text = BadUsage(help, "'" + args[i] + "' takes no value");
      return 2;
    }
    if (arg == "--help" || arg == "-h") {
      *text = Usage(help) + kHelp + help.places;
      // Later words are not looked at, so an unknown option after --help goes unreported, while
      // one before it has already returned 2.
      return 0;
    } else if (arg == "--version") {
      *text = KESTRAVO_VERSION_TEXT;
      return 0;
    } else if (arg == "--window" || arg == "--windowed") {
      options->mode = ScreenMode::kWindow;
    } else if (arg == "--fullscreen") {
      options->mode = ScreenMode::kFullScreen;
    } else if (arg == "--display") {
      const char* number = next();
      if (!ReadCount(number, 64, &options->display)) {
        *text = BadUsage(help, std::string("--display wants a monitor number from 1 on, not '") + (number ? number : "") + "'");
        return 2;
      }
    } else if (arg == "--scale") {
      const char* number = next();
      if (!ReadCount(number, 64, &options->scale)) {
        *text = BadUsage(help, std::string("--scale wants a whole factor from 1 on, not '") + (number ? number : "") + "'");
        return 2;
      }
      scaleGiven = true;
    } else if (arg == "--sound-volume" || arg == "--music-volume") {
      const char* number = next();
      int* level = arg == "--sound-volume" ? &options->soundVolume : &options->musicVolume;
      if (!ReadNumber(number, 0, 100, level)) {
        *text = BadUsage(help, arg + " wants a level from 0 to 100, not '" + (number ? number : "") + "'");
        return 2;
      }
    } else if (takesFile) {
      const char* file = next();
      // An empty name is refused because an empty string stands for "not given" in the checks
      // below and in RecordPath.
      if (!file || !*file) {
        *text = BadUsage(help, arg + " wants a file name");
        return 2;
      }
      (arg == "--record" ? options->record : arg == "--play" ? options->play : options->trace) = file;
    } else {
      *text = BadUsage(help, "unknown option '" + args[i] + "'");
      return 2;
    }
  }
  if (!options->record.empty() && !options->play.empty()) {
    *text = BadUsage(help, "--record and --play exclude each other");
    return 2;
  }
  if (!options->trace.empty() && options->record.empty()) {
    *text = BadUsage(help, "--trace goes with --record");
    return 2;
  }
  // A window size asks for a window, unless full screen is asked for too.
  if (scaleGiven && options->mode == ScreenMode::kUnset) options->mode = ScreenMode::kWindow;
  return -1;
}

const LaunchOptions& CurrentLaunchOptions() { return Current; }
void SetLaunchOptions(const LaunchOptions& options) { Current = options; }

}  // namespace platform
