// The answers of the sound devices, live, recorded or replayed. A replay
// still drives the devices, so the recorded game is heard, but the game
// goes by the recorded answers: whether there was sound, which music path
// was taken, when a piece had ended (which follows the sound device's clock,
// not the game's).
#include <cstdio>
#include <cstring>

#include "base/devices.h"
#include "base/run_tape.h"

namespace devices {

using replay::Call;
using tape::Mode;

namespace {

// While replaying, the devices are asked too (for the sound) but only what
// the recording says counts.
template <typename Live>
bool SoundAnswer(Call call, Live live) {
  if (tape::CurrentMode() == Mode::Replaying) {
    const bool recorded = tape::TakeResult(call) != 0;
    if (recorded) live();
    return recorded;
  }
  return tape::Answer(call, live, 0) != 0;
}

}  // namespace

bool OpenAudioDevice(platform::AudioPull pull) {
  return SoundAnswer(Call::OpenAudioDevice, [pull] { return platform::OpenAudioDevice(pull); });
}

bool StartMidiSynth() { return SoundAnswer(Call::StartMidiSynth, platform::StartMidiSynth); }

bool ListMidiPort(int index, platform::MidiPortInfo* info) {
  switch (tape::CurrentMode()) {
    case Mode::Recording: {
      const bool present = platform::ListMidiPort(index, info);
      info->description[sizeof info->description - 1] = 0;
      tape::Recorder()->MidiPort(present, (info->output ? 1 : 0) | (info->isDefault ? 2 : 0), info->description);
      tape::Recorded();
      return present;
    }
    case Mode::Replaying: {
      const replay::ReplayRecord& r = tape::Take(replay::kTagMidiPort);
      if (!r.result) return false;
      *info = platform::MidiPortInfo{};
      info->output = (r.flags & 1) != 0;
      info->isDefault = (r.flags & 2) != 0;
      std::memcpy(info->description, r.bytes.data(), r.bytes.size());
      return true;
    }
    default:
      return platform::ListMidiPort(index, info);
  }
}

bool OpenMidiOutput(int index) {
  return SoundAnswer(Call::OpenMidiOutput, [index] { return platform::OpenMidiOutput(index); });
}

bool MidiOutputRenders() { return SoundAnswer(Call::MidiOutputRenders, platform::MidiOutputRenders); }

bool PlayMidiFile(const std::uint8_t* bytes, std::size_t size, const platform::MidiInstrument* instruments,
                  std::size_t count, int repeats, std::uint64_t frames) {
  return SoundAnswer(Call::PlayMidiFile,
                     [&] { return platform::PlayMidiFile(bytes, size, instruments, count, repeats, frames); });
}

bool MidiFilePlaying() {
  if (tape::CurrentMode() == Mode::Replaying) return tape::TakeResult(Call::MidiFilePlaying) != 0;
  return tape::Answer(Call::MidiFilePlaying, platform::MidiFilePlaying, 0) != 0;
}

void SequencerAnswered(int* result, char* reply, unsigned replySize) {
  switch (tape::CurrentMode()) {
    case Mode::Recording:
      tape::Recorder()->Command(*result, reply && replySize ? reply : "");
      tape::Recorded();
      return;
    case Mode::Replaying: {
      const replay::ReplayRecord& r = tape::Take(replay::kTagCommand);
      *result = static_cast<int>(r.value);
      if (reply && replySize) {
        const std::size_t n = r.bytes.size() < replySize - 1 ? r.bytes.size() : replySize - 1;
        std::memcpy(reply, r.bytes.data(), n);
        reply[n] = 0;
      }
      return;
    }
    default:
      return;
  }
}

}  // namespace devices
