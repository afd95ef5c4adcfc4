// kestravo: the game in a real window. The command line chooses how the
// picture is shown and whether the game is recorded or a recording watched
// (launch_options.h); the game itself takes no arguments.
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/game_main.h"
#include "platform/gm_synth.h"
#include "platform/sdl/config_dir.h"
#include "platform/sdl/launch_options.h"
#include "platform/sdl/message_box_process.h"
#include "platform/sdl/score_place.h"
#include "platform/sdl/sdl_window.h"
#include "platform/shared/game_trace/game_trace.h"

int main(int argc, char** argv) {
  // The game starts itself again to show a message box.
  if (platform::sdl::IsMessageBoxProcess(argc, argv)) return platform::sdl::RunMessageBoxProcess(argc, argv);
  platform::sdl::LaunchOptions options;
  const int status = platform::sdl::ParseLaunchOptions(argc, argv, &options);
  if (status >= 0) return status;
  platform::sdl::SetLaunchOptions(options);
  platform::sdl::ChooseVolume(options);
  platform::sdl::EnterScoreDirectory();
  if (!options.trace.empty() && !platform::game_trace::Open(options.trace.c_str())) {
    std::fprintf(stderr, "kestravo: cannot write the trace %s: %s\n", options.trace.c_str(), std::strerror(errno));
    return 2;
  }
  // The soundfont loads while the window and the display come up.
  platform::LoadMidiSynthAhead();
  const int code = WinMain();
  platform::game_trace::Close(code);
  // No display, or no window on it: the game never ran.
  return platform::sdl::GameWindowFailed() ? 1 : code;
}
