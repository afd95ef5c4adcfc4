// Standard MIDI files (types 0 and 1) read into one time-ordered list of
// channel messages, each with the output sample at which it sounds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace sound {

struct SmfEvent {
  std::uint64_t sample = 0;  // output frame at which the message is sent
  std::uint64_t tick = 0;    // position in the file's own time units
  std::uint8_t status = 0;   // 0x80..0xEF: channel message with its channel
  std::uint8_t data1 = 0;
  std::uint8_t data2 = 0;    // 0 for program change and channel pressure
};

struct SmfSong {
  int format = 0;               // 0 or 1
  int trackCount = 0;           // tracks read
  int division = 0;             // the header's raw division word
  std::vector<SmfEvent> events; // in playing order
  std::uint64_t endTick = 0;    // end of the longest track
  std::uint64_t endSample = 0;  // the piece's length in output frames
};

// Files larger than this are refused rather than held in memory.
constexpr std::size_t kMaxSmfBytes = 4u << 20;

// Parses a whole file held in memory and times it at `sampleRate`. False for
// anything that is not a well-formed type 0 or 1 file: a bad header, a chunk
// or an event that runs past the end of its data, a data byte without a
// status, a length that does not fit. Never reads outside [data, data+size).
//
// Within a track: running status (kept across meta and system exclusive
// events, as most players do), tempo changes, end of track (a chunk that
// ends without one ends the track there), and every other meta or system
// exclusive event skipped. Chunks other than tracks are skipped; a file that
// holds fewer tracks than its header says plays the tracks it has.
bool ParseSmf(const std::uint8_t* data, std::size_t size, int sampleRate, SmfSong* song);

// Reads a whole file (the game's backslashes allowed) of at most
// kMaxSmfBytes. False when it cannot be opened or is larger.
bool ReadSmfFile(const char* path, std::vector<std::uint8_t>* bytes);

}  // namespace sound
