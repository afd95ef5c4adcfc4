// The state of a recorded or replayed run that the device functions of
// base/devices.h share: the mode, the recording's encoder and the replay's
// records, the game's window procedure and joystick arrival handler.
#pragma once

#include <cstdint>
#include <string>

#include "base/replay_format.h"
#include "platform/input_devices.h"
#include "platform/window.h"

namespace devices::tape {

enum class Mode {
  Live,       // the devices, as they are
  Recording,  // the devices, written into the replay file as they are read
  Replaying,  // the replay file in place of the devices
  Stopping,   // a watched replay was ended: the game shuts down on live devices, writing nothing
};

Mode CurrentMode();

// The encoder while recording, else nullptr. Call Recorded() after each
// record, so that a long stretch without a pass end is written out too.
replay::RecordEncoder* Recorder();
void Recorded();

// While replaying: the next record, which must be `tag` (kTagTimerFull
// stands for any timer reading). Messages and joystick arrivals met on the
// way are handed to the game first, as they reached it when it was
// recorded. A record of any other kind, or the end of the records, ends
// the run (platform::ReplayFailed). The record is only valid until the next
// call of any device function.
const replay::ReplayRecord& Take(std::uint8_t tag);

// The replayed game does something else than the recorded one did: ends the
// run (platform::ReplayFailed) with the pass and `what`.
[[noreturn]] void Diverged(const std::string& what);

// While replaying: messages up to the end of `call`.
void TakeDone(replay::Call call);

// A call's answer: written while recording, taken while replaying.
void RecordResult(replay::Call call, std::int64_t value);
std::int64_t TakeResult(replay::Call call);

// The answer of a device call in every mode: `live` asks the device
// (recorded while recording), the replay answers while replaying, and
// `stopped` is the answer once a watched replay was ended.
template <typename Live>
std::int64_t Answer(replay::Call call, Live live, std::int64_t stopped) {
  switch (CurrentMode()) {
    case Mode::Live:
      return static_cast<std::int64_t>(live());
    case Mode::Recording: {
      const auto value = static_cast<std::int64_t>(live());
      RecordResult(call, value);
      return value;
    }
    case Mode::Replaying:
      return TakeResult(call);
    case Mode::Stopping:
      break;
  }
  return stopped;
}

// The game's procedure and arrival handler, as the platform would call them.
extern platform::WindowProc GameProc;
extern platform::JoystickArrived ArrivalHandler;

// A watched replay: the person pressed Escape or closed the window.
void RequestStop();
bool StopRequested();
void EnterStopping();

// A watched replay: waits until as much time has passed since the first
// reading as had passed in the recording (at most a few seconds at a time).
void Pace(std::uint32_t recordedMs);

// The platform's own messages of a replayed run, taken off its queue and
// handled so the window stays alive; the game never sees them.
void DrainPlatformMessages();

}  // namespace devices::tape
