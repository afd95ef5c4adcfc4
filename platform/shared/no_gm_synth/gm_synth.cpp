// A machine without a General MIDI synthesizer (a browser, a build without
// FluidSynth): there is no port, so the music plays on the game's built-in
// sequencer, as on a machine without a soundfont.
#include "platform/gm_synth.h"

#include <cstring>

namespace platform {

bool HasMidiSynth() { return false; }
bool StartMidiSynth() { return false; }
void LoadMidiSynthAhead() {}
void CloseMidiSynth() {}
bool ListMidiPort(int, MidiPortInfo*) { return false; }
bool OpenMidiOutput(int) { return false; }
bool MidiOutputRenders() { return false; }
void CloseMidiOutput() {}

void RenderMidiSynth(std::int16_t* stereo, int frames) {
  std::memset(stereo, 0, sizeof(std::int16_t) * 2 * static_cast<std::size_t>(frames));
}

void SkipMidiSynth(std::uint64_t) {}
bool PlayMidiFile(const std::uint8_t*, std::size_t, const MidiInstrument*, std::size_t, int, std::uint64_t) { return false; }
void StopMidiFile() {}
bool MidiFilePlaying() { return false; }

}  // namespace platform
