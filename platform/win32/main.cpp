// kestravo.exe: the game in a Windows window. The command line chooses how
// the picture is shown (launch_options/); the game itself takes no arguments.
#include <string>

#include "platform/game_main.h"
#include "platform/shared/game_trace/game_trace.h"
#include "platform/shared/launch_options/launch_options.h"
#include "platform/win32/launch.h"

int main() {
  static constexpr platform::LaunchHelp kHelp = {
      "kestravo",
      "The high score is kept in Set.giw in the folder the game starts in, and by\n"
      "the installed game in %LOCALAPPDATA%\\KESTRAVO; the choice of window or\n"
      "full screen and the volumes in %LOCALAPPDATA%\\KESTRAVO.\n"};
  platform::LaunchOptions options;
  std::string text;
  const int status = platform::ReadLaunchOptions(platform::win32::CommandLineArguments(), kHelp, &options, &text);
  if (status >= 0) {
    platform::win32::ShowLaunchText(text, status != 0);
    return status;
  }
  // The files named on the command line are where the player meant them,
  // also for the installed game, which runs in the player's own folder.
  for (std::string* path : {&options.record, &options.play, &options.trace}) *path = platform::win32::FullPath(*path);
  platform::SetLaunchOptions(options);
  if (!platform::win32::PrepareGameStart(&text)) {
    platform::win32::ShowLaunchText(text, true);
    return 1;
  }
  if (!options.trace.empty() && !platform::game_trace::Open(options.trace.c_str())) {
    platform::win32::ShowLaunchText("kestravo: cannot write the trace " + options.trace + "\n", true);
    return 2;
  }
  const int code = WinMain();
  platform::game_trace::Close(code);
  return code;
}
