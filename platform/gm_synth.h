// The machine's General MIDI synthesizer, where it has one: one output port
// that plays standard MIDI files and renders them, 16-bit stereo at
// kAudioDeviceRate, into frames the game mixes with its waves. The piece is
// timed by the frames rendered (never by the wall clock), so a scripted run
// renders the same music every time. Without a synthesizer every call says
// none, and the game's music takes its built-in sequencer.
//
// Render runs on the audio thread while the game calls the others; the
// synthesizer keeps its own state safe between the two.
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

// True where this build has a General MIDI synthesizer at all (one that
// plays soundfonts), whether or not a soundfont is found.
bool HasMidiSynth();

// Starts the synthesizer (with the first soundfont that loads, where it needs one); false when there is none; keeps the C library's random sequence as it was.
bool StartMidiSynth();

// Begins what StartMidiSynth does (finding and loading the soundfont) on a
// thread of its own, so that it overlaps the window's making; the first
// StartMidiSynth waits for it and takes its result. A program calls it
// first thing, or never (everything then happens in StartMidiSynth).
void LoadMidiSynthAhead();

// Stops any piece and frees the synthesizer; Render gives silence from then on.
void CloseMidiSynth();

// One output port of the list; `description` is UTF-8.
struct MidiPortInfo {
  bool output = false;
  bool isDefault = false;  // the system's default output port
  char description[128] = {};
};

// Port `index` of the list, counted from 0; false past its end.
bool ListMidiPort(int index, MidiPortInfo* info);

// Opens port `index` for the music; false when it cannot.
bool OpenMidiOutput(int index);

// True when the open port renders its own output through RenderMidiSynth.
bool MidiOutputRenders();

// Closes the port; Render gives silence until it is opened again.
void CloseMidiOutput();

// Writes the next `frames` interleaved stereo frames of the open port (silence when nothing sounds).
void RenderMidiSynth(std::int16_t* stereo, int frames);

// Moves the open port on by `frames` that nobody hears: the piece's repeats
// and its end (MidiFilePlaying) come as they would, without synthesizing
// where that can be helped.
void SkipMidiSynth(std::uint64_t frames);

// An instrument of the synthesizer: a bank (128 holds the drum kits) and a
// program in it.
struct MidiInstrument {
  int bank = 0;
  int program = 0;
  bool operator==(const MidiInstrument& other) const { return bank == other.bank && program == other.program; }
};

// Plays a standard MIDI file held in memory, `repeats` more times after the
// first, each repeat starting once `frames` (the piece's length, by the
// game's reader) have been rendered since the last start; false when it
// cannot play, and for a piece of no length. `instruments` (`count` of them)
// are those the piece selects, each once, as the game's reader found them,
// with the two every channel starts from (bank 0 and bank 128, program 0): a
// synthesizer that reads its samples as pieces need them reads theirs first.
bool PlayMidiFile(const std::uint8_t* bytes, std::size_t size, const MidiInstrument* instruments, std::size_t count,
                  int repeats, std::uint64_t frames);

// Stops the piece at once, every note silenced.
void StopMidiFile();

// True while the piece still plays (its last repeat has not ended).
bool MidiFilePlaying();

}  // namespace platform
