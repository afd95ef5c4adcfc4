#include "platform/timer.h"

#include "platform/headless/run_state.h"

namespace platform {

// The multimedia timer reads the low 32 bits of the virtual clock, so it
// wraps exactly as the real one does.
std::uint32_t TimerMs() { return static_cast<std::uint32_t>(headless::Now()); }

// Each turn of a busy wait lets one millisecond pass.
void BusyWaitTurn() { headless::AdvanceClock(1); }

unsigned RandomSeed() { return headless::CurrentScript().seed; }

}  // namespace platform
