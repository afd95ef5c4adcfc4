// The instruments a standard MIDI file asks for, read from its program
// changes, so that the synthesizer can have their samples in memory before
// the piece plays (and never reads the soundfont while it renders).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

struct PiecePreset {
  int bank = 0;     // the bank select (controller 0) in force; 128 on the drum channel
  int program = 0;
  bool operator==(const PiecePreset& other) const { return bank == other.bank && program == other.program; }
};

// Every distinct bank and program the file's program changes select, in
// the order first met, with the program every channel starts from (bank 0
// program 0, the drum channel's bank 128 program 0) first. A file cut short
// or malformed gives what was read up to the fault.
std::vector<PiecePreset> PiecePresets(const std::uint8_t* bytes, std::size_t size);

}  // namespace platform
