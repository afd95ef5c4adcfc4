// kestravo: the game in a real window.
#include "platform/game_main.h"
#include "platform/sdl/message_box_process.h"

int main(int argc, char** argv) {
  // The game starts itself again to show a message box.
  if (platform::sdl::IsMessageBoxProcess(argc, argv)) return platform::sdl::RunMessageBoxProcess(argc, argv);
  return WinMain();
}
