// The audio of a scripted run: the mixer rendered over virtual time into the
// --audio file (44100 Hz, 16-bit stereo RIFF WAVE), so that frame n of the
// file is what played n / 44100 s after the start.
#pragma once

namespace headless {

// Starts following the clock (and writing the file, when --audio names one)
// from the current virtual time, and finishes the file when the run ends.
// Opening the sound device starts it; calling it again does nothing.
void StartAudioOut();

// Renders up to the current virtual time, completes the file's header and
// closes it. Runs at the end of the run; nothing once the file is closed.
void FinishAudioOut();

}  // namespace headless
