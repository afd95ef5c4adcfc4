// The General MIDI software synthesizer: the layer's one MIDI output port,
// playing standard MIDI files with a soundfont found on the machine. Its
// output is an AudioStream for a stream buffer of the mixer, timed by the
// frames the mixer takes from it (never by the wall clock), so a scripted
// run renders the same music every time.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio.h"

namespace platform {

// Starts the synthesizer with the first soundfont that loads (the standard
// places on a real machine, the script's choice in a scripted run). False
// when there is none or it cannot start; nothing is left behind. Keeps the C
// library's random sequence exactly as it was.
bool StartMidiSynth();

// Stops any piece and frees the synthesizer; its stream renders silence
// from then on.
void CloseMidiSynth();

// The output ports, listed from 0 until false. `description` is UTF-8.
struct MidiPortInfo {
  bool output = false;
  bool isDefault = false;  // the system's default output port
  char description[128] = {};
};
bool ListMidiPort(int index, MidiPortInfo* info);

// Opens port `index` of the list. Only the synthesizer has an output of its
// own, which it reports as `format`, with one second of it in `bufferBytes`.
bool OpenMidiOutput(int index);
bool MidiOutputFormat(WaveFormat* format, std::uint32_t* bufferBytes);
void CloseMidiOutput();

// What the synthesizer plays; renders silence while it is not running.
AudioStream* MidiSynthStream();

// Plays the standard MIDI file at `path` (the game's backslashes allowed),
// `repeats` more times after the first. False when it cannot be read or is
// not a MIDI file; nothing plays then.
bool PlayMidiFile(const char* path, int repeats);

// Stops the piece at once, all notes silenced.
void StopMidiFile();

// True while the piece still plays (its last repeat has not ended).
bool MidiFilePlaying();

// The soundfonts to try, in order, on this platform; an empty list leaves
// the music to the built-in sequencer.
std::vector<std::string> SoundfontCandidates();

}  // namespace platform
