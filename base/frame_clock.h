// The frame clock and the start-up waits.
#pragma once

// DeltaTime = 0 and FrameClock = now, so the next pass starts timing afresh.
void ResetFrameClock();

// Busy-waits until the timer reads past now + milliseconds (unsigned), then
// resets the frame clock. Handles no window messages.
void WaitTime(unsigned milliseconds);
