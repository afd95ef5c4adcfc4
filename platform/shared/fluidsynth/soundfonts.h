// The soundfonts the FluidSynth port tries. Each program that links the port
// says where they come from: the machine's standard places for the real
// game, the script's choice for a scripted run.
#pragma once

#include <string>
#include <vector>

namespace platform {

// The soundfonts to try, in order; an empty list leaves the music to the
// game's built-in sequencer.
std::vector<std::string> SoundfontCandidates();

// The standard places of common Linux systems that hold a file, in order of
// preference: the distribution's default General MIDI soundfont first.
std::vector<std::string> InstalledSoundfonts();

}  // namespace platform
