// The instruments a song selects, for a synthesizer that reads a
// soundfont's samples as the pieces need them: it loads these before the
// piece plays, never while it renders.
#pragma once

#include <vector>

#include "platform/gm_synth.h"
#include "sound/music/smf_file.h"

namespace sound {

// Every distinct bank and program the song's program changes select, in the
// order first met, after the two every channel starts from (bank 0 program
// 0, the drum kits' bank 128 program 0). A program change takes the bank
// the channel's last bank select (controller 0) set, 0 before any; the drum
// channel (channel 10) always takes bank 128.
std::vector<platform::MidiInstrument> SmfInstruments(const SmfSong& song);

}  // namespace sound
