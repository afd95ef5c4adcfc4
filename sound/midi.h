// Background music: one standard MIDI file at a time, looping or not.
//
// Two paths, chosen once by InitMidi: the software synthesizer (a General
// MIDI soundfont played through the mixer, its output in wave slot 0 named
// "DirectMusic"), or, where that cannot start, the built-in sequencer driven
// by command strings, whose end notification reaches the window procedure
// as MM_MCINOTIFY and loops the piece through ReplayMidi.
#pragma once

#include <cstdint>

constexpr int MaxMidiPorts = 16;

extern int UseDirectMusic;              // 1 once the synthesizer path is set up; set once
extern int MusicPlaying;                // 1 from PlayMidi until StopMidi
extern int MusicLoop;                   // loop flag of the last PlayMidi
extern std::uint32_t MusicCheckTime;    // timer ms at which CheckMusicEnd next asks
extern int MidiPortCount;               // output ports listed, 0..16; -1 before the listing
extern int MidiDefaultPort;             // index of the default port; -1 when not listed
extern char MidiPortNames[MaxMidiPorts][32];  // descriptions cut to 31 bytes; "" when unused

// Sets up the synthesizer path: 1 when it is ready, 0 when the sequencer
// path is used. Called once, after the sound device and the wave table.
int InitMidi();

// Opens output port `port` (-1: the default one). For the default port the
// synthesizer's output becomes the stream buffer of wave slot 0; `channels`,
// `rateCode` (8, 11, 22, 44 kHz, or Hz) and `bits` describe that buffer when
// the port reports no format of its own. 1 on success; 0 on failure (after
// an error box) or on the sequencer path.
int OpenMidiPort(int port, int channels, int rateCode, int bits);

// Plays the file `name` (relative to the program's directory, such as
// "Midi\\001.mid"), over and over when `loop` is nonzero. Stops whatever
// played before. A file that cannot be played is not reported.
void PlayMidi(const char* name, int loop);

// Stops and closes the current piece; nothing when none plays.
void StopMidi();

// The sequencer has played the piece to its end: starts it again when it
// loops, else stops it. Nothing on the synthesizer path.
void ReplayMidi();

// One step of the main loop's idle pass: ends a non-looping piece of the
// synthesizer path that has finished, asking 3 s after its start and then
// once a second.
void CheckMusicEnd();

// Releases everything at shutdown (the slot 0 buffer goes with the sound).
void CloseMidi();

// The description of a port as the list keeps it: whole when shorter than
// 32 bytes, else its first 31 bytes (never half a UTF-8 character).
void CopyMidiPortName(char (&out)[32], const char* description);
