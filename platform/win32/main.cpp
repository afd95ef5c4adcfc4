// kestravo.exe: the game in a Windows window.
#include "platform/game_main.h"
#include "platform/shared/game_trace/game_trace.h"
#include "platform/win32/run_options.h"

int main() {
  if (!platform::win32::ReadRunOptions()) return 2;
  const int code = WinMain();
  platform::game_trace::Close(code);
  return code;
}
