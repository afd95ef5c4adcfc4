// A build with FluidSynth has a General MIDI synthesizer: a soundfont named
// to it is played, where one loads.
#include "platform/gm_synth.h"

namespace platform {

bool HasMidiSynth() { return true; }

}  // namespace platform
