// The keyboard and the joysticks, live, recorded or replayed. A replay
// opens no device at all: the handles it hands out are those of the
// recording, and nothing but the file is read.
#include <cstring>

#include "base/devices.h"
#include "base/foreground_devices.h"
#include "base/run_tape.h"

namespace devices {

using replay::Call;
using tape::Mode;

namespace {

// False while stopping as well as while replaying, so the calls it guards, which return nothing
// and leave no record here, touch no device in either mode.
bool OnDevices() {
  const Mode mode = tape::CurrentMode();
  return mode == Mode::Live || mode == Mode::Recording;
}

std::uint8_t ReadCode(foreground::InputRead read) {
  switch (read) {
    case foreground::InputRead::Ok: return replay::kReadOk;
    case foreground::InputRead::InputLost: return replay::kReadLost;
    case foreground::InputRead::Failed: break;
  }
  return replay::kReadFailed;
}

// The inverse of ReadCode. A code it does not know becomes Failed, never Ok, so a caller is not
// told that its buffer was filled.
foreground::InputRead ReadOf(std::uint8_t code) {
  if (code == replay::kReadOk) return foreground::InputRead::Ok;
  return code == replay::kReadLost ? foreground::InputRead::InputLost : foreground::InputRead::Failed;
}

std::uint8_t ReplayKeys[256];  // the keyboard as the replay's reads left it

// RecordingFound is given only the device number, so ListJoysticks leaves the game's callback here
// before the listing starts.
platform::JoystickFound GameFound = nullptr;

// The device is written before the game hears of it, so whatever the callback records in turn
// follows it in the file, the order in which a replay takes them. The callback's answer goes back
// to the platform's listing.
bool RecordingFound(int device) {
  tape::Recorder()->Found(device);
  tape::Recorded();
  return GameFound(device);
}

// Installed in live runs too; without a recorder the arrival is only passed on.
void RecordingArrival(int device) {
  if (tape::Recorder()) {
    tape::Recorder()->Arrival(device);
    tape::Recorded();
  }
  if (tape::ArrivalHandler) tape::ArrivalHandler(device);
}

}  // namespace

bool OpenInputSystem() { return tape::Answer(Call::OpenInputSystem, foreground::OpenSystem, 0) != 0; }

void CloseInputSystem() {
  if (OnDevices()) foreground::CloseSystem();
}

platform::KeyboardFault OpenKeyboard() {
  const std::int64_t v = tape::Answer(Call::OpenKeyboard, foreground::OpenKeyboard,
                                      static_cast<std::int64_t>(platform::KeyboardFault::NoDevice));
  // The number may come from a file, so it is checked before the cast: anything below 0 or beyond
  // NoWindowLink counts as NoDevice.
  if (v < 0 || v > static_cast<std::int64_t>(platform::KeyboardFault::NoWindowLink)) return platform::KeyboardFault::NoDevice;
  return static_cast<platform::KeyboardFault>(v);
}

bool AcquireKeyboard() { return tape::Answer(Call::AcquireKeyboard, foreground::AcquireKeyboard, 0) != 0; }

foreground::InputRead ReadKeyboard(std::uint8_t (&keys)[256]) {
  switch (tape::CurrentMode()) {
    case Mode::Live:
      return foreground::ReadKeyboard(keys);
    case Mode::Recording: {
      const foreground::InputRead read = foreground::ReadKeyboard(keys);
      // Lost and failed reads are written too, since a replay takes one record for each call.
      tape::Recorder()->Keyboard(ReadCode(read), keys);
      tape::Recorded();
      return read;
    }
    case Mode::Replaying: {
      const replay::ReplayRecord& r = tape::Take(replay::kTagKeyboard);
      if (r.result == replay::kReadOk) {
        // The bytes are pairs of key and new state, and keys not named keep their state from
        // earlier reads: 30, 128, 31, 0 sets key 30 to 128 and key 31 to 0. Testing i + 1 lets an
        // empty record change nothing and skips an odd last byte.
        for (std::size_t i = 0; i + 1 < r.bytes.size(); i += 2) ReplayKeys[r.bytes[i]] = r.bytes[i + 1];
        std::memcpy(keys, ReplayKeys, sizeof ReplayKeys);
      }
      return ReadOf(r.result);
    }
    case Mode::Stopping:
      break;
  }
  return foreground::InputRead::Failed;
}

void CloseKeyboard() {
  if (OnDevices()) foreground::CloseKeyboard();
}

void ListJoysticks(platform::JoystickFound found) {
  switch (tape::CurrentMode()) {
    case Mode::Live:
      platform::ListJoysticks(found);
      return;
    case Mode::Recording:
      GameFound = found;
      platform::ListJoysticks(RecordingFound);
      // This mark ends the list for the replay's loop; with no joysticks it is the only record.
      tape::Recorder()->Done(Call::ListJoysticks);
      tape::Recorded();
      return;
    case Mode::Replaying:
      for (;;) {
        // The devices offered, in the recording's order, until the game
        // said enough or the list ended.
        const replay::ReplayRecord& r = tape::Take(replay::kTagFound);
        if (r.tag == replay::kTagFound) {
          // The callback's answer is not needed, as the recorded list already ends where the game
          // stopped. The callback may take records itself, so r is not used after it.
          found(static_cast<int>(r.a));
          continue;
        }
        if (r.call != Call::ListJoysticks) tape::Diverged("the joystick list ends out of order");
        break;
      }
      return;
    case Mode::Stopping:
      return;
  }
}

// In a replay this is the recording's handle, which ReadJoystick compares with the one in each
// record.
foreground::JoystickHandle OpenJoystick(int device) {
  return static_cast<foreground::JoystickHandle>(
      tape::Answer(Call::OpenJoystick, [device] { return foreground::OpenJoystick(device); }, 0));
}

bool SetUpJoystick(foreground::JoystickHandle joystick) {
  return tape::Answer(Call::SetUpJoystick, [joystick] { return foreground::SetUpJoystick(joystick); }, 0) != 0;
}

bool AcquireJoystick(foreground::JoystickHandle joystick) {
  return tape::Answer(Call::AcquireJoystick, [joystick] { return foreground::AcquireJoystick(joystick); }, 0) != 0;
}

foreground::InputRead ReadJoystick(foreground::JoystickHandle joystick, foreground::JoystickReading* reading) {
  switch (tape::CurrentMode()) {
    case Mode::Live:
      return foreground::ReadJoystick(joystick, reading);
    case Mode::Recording: {
      const foreground::InputRead read = foreground::ReadJoystick(joystick, reading);
      std::uint8_t buttons = 0;
      // One bit for each button, from the high bit of its byte: buttons 0 and 2 held give 1 + 4 =
      // 5, which the replay turns back into 0x80 for those two and 0 for the others.
      for (int k = 0; k < 8; ++k) buttons |= (reading->buttons[k] & 0x80) ? 1 << k : 0;
      tape::Recorder()->Joystick(static_cast<std::uint64_t>(joystick), ReadCode(read), reading->x, reading->y, buttons);
      tape::Recorded();
      return read;
    }
    case Mode::Replaying: {
      const replay::ReplayRecord& r = tape::Take(replay::kTagJoystick);
      if (r.a != static_cast<std::uint64_t>(joystick)) tape::Diverged("the game reads another joystick than the recording");
      // After a lost or failed read the caller's reading stays as it was, as with the keys in
      // ReadKeyboard.
      if (r.result == replay::kReadOk) {
        *reading = foreground::JoystickReading{};
        reading->x = r.x;
        reading->y = r.y;
        for (int k = 0; k < 8; ++k) reading->buttons[k] = (r.flags >> k) & 1 ? 0x80 : 0;
      }
      return ReadOf(r.result);
    }
    case Mode::Stopping:
      break;
  }
  return foreground::InputRead::Failed;
}

bool JoystickAttached(foreground::JoystickHandle joystick) {
  return tape::Answer(Call::JoystickAttached, [joystick] { return foreground::JoystickAttached(joystick); }, 0) != 0;
}

void CloseJoystick(foreground::JoystickHandle joystick) {
  if (OnDevices()) foreground::CloseJoystick(joystick);
}

int JoystickDriverSlots() {
  return static_cast<int>(tape::Answer(Call::JoystickDriverSlots, platform::JoystickDriverSlots, 0));
}

bool JoystickAnswers(int number) {
  return tape::Answer(Call::JoystickAnswers, [number] { return platform::JoystickAnswers(number); }, 0) != 0;
}

void RefreshJoystickConfiguration() {
  if (OnDevices()) platform::RefreshJoystickConfiguration();
}

void SetJoystickArrivalHandler(platform::JoystickArrived handler) {
  // Kept in every mode, and set before the platform is given RecordingArrival, which looks the
  // handler up here at each arrival.
  tape::ArrivalHandler = handler;
  // A replay's arrivals come from the file (tape::Take), never the devices.
  if (OnDevices()) platform::SetJoystickArrivalHandler(handler ? RecordingArrival : nullptr);
}

}  // namespace devices
