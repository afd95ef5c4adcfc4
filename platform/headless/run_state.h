// The state of the headless run that every part of the headless layer shares:
// the script, the command-line options, the virtual clock and the pass count.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/headless/script.h"

namespace headless {

struct Options {
  std::string frameDir;   // --frames, empty for none
  std::string audioPath;  // --audio, empty for none
  std::string appDir;     // --app-dir, empty: the executable's directory
  bool noResources = false;
  std::string recordPath;  // --record, empty for none
  std::string replayPath;  // --replay, empty for none: the script's run
  bool everyFrame = false; // --frames of a replay without --frame: every pass
  // The runner's own: the frames are drawn only while one it writes is to come.
  bool drawOnlyFramesWritten = false;
  // The player's levels over the mix, in percent. The runner's command line
  // has none: a scripted run always mixes at 100; tests set them.
  int effectsVolume = 100;
  int musicVolume = 100;
};

const Script& CurrentScript();
const Options& CurrentOptions();
void SetRun(const Script& script, const Options& options);

// Virtual time in ms since the Unix-free origin of the run; the timer reads its
// low 32 bits. Never wraps itself.
std::uint64_t Now();

// Moves the clock forward; every listener hears of it (the mixer renders the
// audio of that time).
void AdvanceClock(std::uint64_t ms);
void AddClockListener(std::function<void(std::uint64_t fromMs, std::uint64_t toMs)> listener);

// The pass number that events are recorded with: 0 during start-up, then the
// number of the pass running or about to run.
std::uint64_t EventPass();

// Idle passes completed so far.
std::uint64_t PassesDone();

// Called once when the run ends, normally or at the pass limit, so that
// writers (the audio file, the trace) can finish their files.
void AddRunEndListener(std::function<void()> listener);
void EndRun();

// Internal to the runner: the main loop has begun taking messages, and one
// more idle pass is done.
void MarkLoopStarted();
void CountPass();

}  // namespace headless
