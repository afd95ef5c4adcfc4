// The machine's own command-string MIDI sequencer, where it has one. The
// game's music speaks command strings ("open \"PATH\" type sequencer alias
// midi", "play midi notify", "status midi mode", ...); without a system
// sequencer the game plays them on a sequencer of its own.
#pragma once

namespace platform {

// True when the machine has a command-string sequencer of its own.
bool HasSystemSequencer();

// Runs one command on it; the reply (NUL-terminated) goes to `reply` when not null, and with `notify` its end arrives as MM_MCINOTIFY in the window's queue. 0 on success.
int SystemSequencerCommand(const char* command, char* reply, unsigned replySize, bool notify);

}  // namespace platform
