/*
 * Strips the program name from argv, lets the shared reader fill the options, and prints the text
 * it hands back unless the status is negative.
 */
#include "platform/sdl/launch_options.h"

#include <cstdio>
#include <string>
#include <vector>

namespace platform::sdl {

int ParseLaunchOptions(int argc, char** argv, LaunchOptions* options) {
  static constexpr LaunchHelp kHelp = {
      "kestravo",
      "The high score is kept in Set.giw: by the installed game in\n"
      "${XDG_DATA_HOME:-~/.local/share}/kestravo/, by the program in its build\n"
      "folder in the directory it starts in; the choice of window or full screen\n"
      "and the volumes in ${XDG_CONFIG_HOME:-~/.config}/kestravo/.\n"};
  // With argc 3 this holds argv[1] and argv[2]; with argc 0 nothing is skipped, so the range is
  // empty, not reversed.
  const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  std::string text;
  const int status = ReadLaunchOptions(args, kHelp, options, &text);
  if (status >= 0) std::fputs(text.c_str(), status == 0 ? stdout : stderr);
  return status;
}

}  // namespace platform::sdl
