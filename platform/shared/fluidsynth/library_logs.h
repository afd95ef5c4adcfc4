// The synthesizer's libraries log on their own (FluidSynth through its log
// functions, libinstpatch through GLib's log straight to standard error):
// the game keeps them quiet and says in its own words what went wrong.
#pragma once

namespace platform {

// Silences FluidSynth's and GLib's logging for the rest of the process; call
// once FluidSynth is loaded. GLib is found only if it is already loaded
// (FluidSynth brings it), so the game has no tie of its own to it.
void QuietSynthLibraries();

}  // namespace platform
