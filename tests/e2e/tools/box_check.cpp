// kestravo-e2e-box: the SDL platform's game window with one error box up,
// for the box tests. Prints "box gone" when the box is answered or taken
// down, "close" when the window's close reaches the window procedure, and
// ends with 0 once the window is destroyed.
#include <cstdio>

#include "base/message_box.h"
#include "base/message_queue.h"
#include "platform/sdl/message_box_process.h"
#include "platform/window.h"

namespace {

LRESULT Proc(unsigned message, WPARAM, LPARAM) {
  if (message == WM_CLOSE) {
    std::printf("close\n");
    std::fflush(stdout);
    platform::DestroyGameWindow();
  } else if (message == WM_DESTROY) {
    PostQuitMessage(0);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (platform::sdl::IsMessageBoxProcess(argc, argv)) return platform::sdl::RunMessageBoxProcess(argc, argv);
  if (!CreateGameWindow("KESTRAVO", Proc)) return 2;
  ErrorOut("LoadObject", box_text::kBmpUnreadable);
  std::printf("box gone\n");
  std::fflush(stdout);
  platform::Message m;
  for (;;) {
    if (!PeekWindowMessage(&m)) {
      WaitWindowMessage();
      continue;
    }
    if (m.message == WM_QUIT) return 0;
    DispatchWindowMessage(m);
  }
}
