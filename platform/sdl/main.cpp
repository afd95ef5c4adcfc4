// kestravo: the game in a real window. The command line chooses how the
// picture is shown (launch_options.h); the game itself takes no arguments.
#include "platform/game_main.h"
#include "platform/gm_synth.h"
#include "platform/sdl/config_dir.h"
#include "platform/sdl/launch_options.h"
#include "platform/sdl/message_box_process.h"
#include "platform/sdl/score_place.h"
#include "platform/sdl/sdl_window.h"

int main(int argc, char** argv) {
  // The game starts itself again to show a message box.
  if (platform::sdl::IsMessageBoxProcess(argc, argv)) return platform::sdl::RunMessageBoxProcess(argc, argv);
  platform::sdl::LaunchOptions options;
  const int status = platform::sdl::ParseLaunchOptions(argc, argv, &options);
  if (status >= 0) return status;
  platform::sdl::SetLaunchOptions(options);
  platform::sdl::ChooseVolume(options);
  platform::sdl::EnterScoreDirectory();
  // The soundfont loads while the window and the display come up.
  platform::LoadMidiSynthAhead();
  const int code = WinMain();
  // No display, or no window on it: the game never ran.
  return platform::sdl::GameWindowFailed() ? 1 : code;
}
