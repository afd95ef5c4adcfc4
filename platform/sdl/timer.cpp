#include "platform/timer.h"

#include <ctime>

namespace platform {

std::uint32_t TimerMs() {
  // Milliseconds of the monotonic clock, cut to 32 bits: it wraps as the
  // game's original timer did, which the frame clock is written for.
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  const unsigned long long ms = static_cast<unsigned long long>(now.tv_sec) * 1000ULL + now.tv_nsec / 1000000;
  return static_cast<std::uint32_t>(ms);
}

void BusyWaitTurn() {
  // A quarter of a millisecond: the wait still ends on the first reading
  // past its deadline, without keeping a core busy for a whole second.
  timespec pause{0, 250000};
  nanosleep(&pause, nullptr);
}

unsigned RandomSeed() { return static_cast<unsigned>(std::time(nullptr)); }

}  // namespace platform
