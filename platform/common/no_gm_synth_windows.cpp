// Windows has no General MIDI software synthesizer of ours: the music takes
// the command-string sequencer.
#include "platform/midi.h"

namespace platform {
namespace {

class Silence final : public AudioStream {
 public:
  void Render(std::int16_t* stereo, int frames) override {
    for (int i = 0; i < 2 * frames; ++i) stereo[i] = 0;
  }
} SilentStream;

}  // namespace

bool StartMidiSynth() { return false; }
void CloseMidiSynth() {}
bool ListMidiPort(int, MidiPortInfo*) { return false; }
bool OpenMidiOutput(int) { return false; }
bool MidiOutputFormat(WaveFormat*, std::uint32_t*) { return false; }
void CloseMidiOutput() {}
AudioStream* MidiSynthStream() { return &SilentStream; }
bool PlayMidiFile(const char*, int) { return false; }
void StopMidiFile() {}
bool MidiFilePlaying() { return false; }

}  // namespace platform
