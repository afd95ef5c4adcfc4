// The command-string sequencer ("open \"PATH\" type sequencer alias midi",
// "play midi notify", "status midi mode", ...): the machine's own where it
// has one, else the built-in sequencer, which understands the same strings
// and plays through the built-in synthesizer into the mixer. A machine's
// sequencer that fails to open or to play a piece is given up for the rest
// of the run: the built-in one plays the piece (and all after it) instead.
#pragma once

namespace sound {

// Runs one command. The reply (NUL-terminated) goes to reply when it is not
// null. With notify, the sequencer posts MM_MCINOTIFY to the game window
// when the command's work ends. Returns 0 on success, nonzero on failure.
int MciSendString(const char* command, char* reply, unsigned replySize, bool notify);

}  // namespace sound
