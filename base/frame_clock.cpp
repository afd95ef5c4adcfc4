#include "base/frame_clock.h"

#include "base/devices.h"
#include "base/shell_state.h"
#include "platform/timer.h"

void ResetFrameClock() {
  DeltaTime = 0.0f;
  FrameClock = devices::TimerMs();
}

void WaitTime(unsigned milliseconds) {
  // Unsigned arithmetic throughout: a deadline that wraps past 2^32 - 1 is
  // already behind the first reading, so such a wait ends at once.
  const unsigned deadline = devices::TimerMs() + milliseconds;
  while (!(devices::TimerMs() > deadline)) {
    devices::BusyWaitTurn();
  }
  ResetFrameClock();
}
