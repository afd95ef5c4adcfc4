/*
 * Shared state of one run at a time: SetRun loads the script and starts the clock, AdvanceClock
 * moves time and calls its listeners before returning, and EndRun calls the end listeners.
 */
#include "platform/headless/run_state.h"

#include <vector>

namespace headless {
namespace {

Script TheScript;
Options TheOptions;
std::uint64_t Clock = 0;
std::uint64_t Passes = 0;
bool LoopStarted = false;
bool Ended = false;
std::vector<std::function<void(std::uint64_t, std::uint64_t)>> ClockListeners;
std::vector<std::function<void()>> EndListeners;

}  // namespace

const Script& CurrentScript() { return TheScript; }
const Options& CurrentOptions() { return TheOptions; }

// Registered listeners survive this; clock, passes and flags start over.
void SetRun(const Script& script, const Options& options) {
  TheScript = script;
  TheOptions = options;
  Clock = script.clock;
  Passes = 0;
  LoopStarted = false;
  Ended = false;
}

std::uint64_t Now() { return Clock; }

void AdvanceClock(std::uint64_t ms) {
  if (ms == 0) return;
  const std::uint64_t from = Clock;
  // Moved before the listeners run, so Now() inside one already equals the interval's end.
  Clock += ms;
  for (auto& listener : ClockListeners) listener(from, Clock);
}

void AddClockListener(std::function<void(std::uint64_t, std::uint64_t)> listener) {
  ClockListeners.push_back(std::move(listener));
}

// With three passes done in the loop, this gives 4.
std::uint64_t EventPass() { return LoopStarted ? Passes + 1 : 0; }
std::uint64_t PassesDone() { return Passes; }

void AddRunEndListener(std::function<void()> listener) { EndListeners.push_back(std::move(listener)); }

void EndRun() {
  if (Ended) return;
  // Set first, so a listener calling EndRun again returns at once.
  Ended = true;
  for (auto& listener : EndListeners) listener();
}

void MarkLoopStarted() { LoopStarted = true; }
void CountPass() { ++Passes; }

}  // namespace headless
