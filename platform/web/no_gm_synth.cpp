// The browser has no General MIDI synthesizer: every step of setting one up
// is refused, so the music takes the built-in sequencer and synthesizer.
#include "platform/midi.h"

namespace platform {
namespace {

class Silence : public AudioStream {
 public:
  void Render(std::int16_t* stereo, int frames) override {
    for (int i = 0; i < 2 * frames; ++i) stereo[i] = 0;
  }
};

}  // namespace

bool StartMidiSynth() { return false; }
void CloseMidiSynth() {}
bool ListMidiPort(int, MidiPortInfo*) { return false; }
bool OpenMidiOutput(int) { return false; }
bool MidiOutputFormat(WaveFormat*, std::uint32_t*) { return false; }
void CloseMidiOutput() {}

AudioStream* MidiSynthStream() {
  static Silence silence;
  return &silence;
}

bool PlayMidiFile(const char*, int) { return false; }
void StopMidiFile() {}
bool MidiFilePlaying() { return false; }

}  // namespace platform
