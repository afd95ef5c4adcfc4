// The timer and the random seed, live, recorded or replayed.
#include "base/devices.h"
#include "base/run_tape.h"
#include "platform/timer.h"

namespace devices {

using tape::Mode;

std::uint32_t TimerMs() {
  switch (tape::CurrentMode()) {
    case Mode::Recording: {
      const std::uint32_t now = platform::TimerMs();
      tape::Recorder()->Timer(now);
      tape::Recorded();
      return now;
    }
    case Mode::Replaying: {
      const auto now = static_cast<std::uint32_t>(tape::Take(replay::kTagTimerFull).a);
      tape::Pace(now);
      return now;
    }
    default:
      return platform::TimerMs();
  }
}

void BusyWaitTurn() {
  // A replay's readings come from the file; its pace from Pace.
  if (tape::CurrentMode() != Mode::Replaying) platform::BusyWaitTurn();
}

unsigned RandomSeed() {
  switch (tape::CurrentMode()) {
    case Mode::Recording: {
      const unsigned seed = platform::RandomSeed();
      tape::Recorder()->Seed(seed);
      tape::Recorded();
      return seed;
    }
    case Mode::Replaying:
      return static_cast<unsigned>(tape::Take(replay::kTagSeed).a);
    default:
      return platform::RandomSeed();
  }
}

}  // namespace devices
