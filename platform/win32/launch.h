// kestravo.exe's start: its command line (as UTF-16, so any name survives),
// the answers to --help and --version or a wrong option, and the monitors to
// choose from.
#pragma once

#include <string>
#include <vector>

namespace platform::win32 {

// The words of the command line after the program's name, in UTF-8.
std::vector<std::string> CommandLineArguments();

// Shows what the program says before it ends at once: on the console it was
// started from (or the file or pipe its output goes to), else in a message
// box; `error` for a mistake (standard error, a warning box).
void ShowLaunchText(const std::string& text, bool error);

// A path as named on the command line, made whole against the current
// directory (which the installed game leaves for the player's folder).
std::string FullPath(const std::string& path);

// Before the game starts: the window's mode and monitor (false, with the
// reason, for a monitor that is not there), and the installed game's move
// into the player's folder.
bool PrepareGameStart(std::string* error);

}  // namespace platform::win32
