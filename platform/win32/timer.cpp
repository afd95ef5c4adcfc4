// Time on Windows: the multimedia timer, set to its finest period (1 ms)
// while the game is active (while_active.h), so that its readings step by one
// millisecond.
#include "platform/timer.h"

#include <ctime>

#include "platform/win32/win32_window.h"

#include <mmsystem.h>

namespace platform {
namespace {

// A waitable timer of high resolution lets a turn of the busy wait sleep a
// quarter of a millisecond; where the system has none, the turn gives the
// rest of its time slice to any other thread that is ready.
HANDLE WaitTimer() {
  static HANDLE timer = CreateWaitableTimerExW(nullptr, nullptr, 0x00000002 /* HIGH_RESOLUTION */,
                                               TIMER_ALL_ACCESS);
  return timer;
}

}  // namespace

std::uint32_t TimerMs() { return timeGetTime(); }

void BusyWaitTurn() {
  if (HANDLE timer = WaitTimer()) {
    LARGE_INTEGER due;
    due.QuadPart = -2500;  // 250 us, relative, in 100 ns units
    if (SetWaitableTimer(timer, &due, 0, nullptr, nullptr, FALSE)) {
      WaitForSingleObject(timer, 5);
      return;
    }
  }
  Sleep(0);
}

unsigned RandomSeed() { return static_cast<unsigned>(std::time(nullptr)); }

}  // namespace platform
