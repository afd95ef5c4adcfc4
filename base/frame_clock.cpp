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
  // already behind the first reading, so such a wait ends at once. No reading
  // is ever past a deadline of exactly 2^32 - 1: that wait ends when the timer
  // wraps, which is the same instant, one millisecond after the deadline.
  const unsigned start = devices::TimerMs();
  const unsigned deadline = start + milliseconds;
  for (unsigned now = start; !(now > deadline) && !(now < start); now = devices::TimerMs()) {
    devices::BusyWaitTurn();
  }
  ResetFrameClock();
}
