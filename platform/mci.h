// The software sequencer, driven by command strings ("open \"PATH\" type
// sequencer alias midi", "play midi notify", "status midi mode", ...).
#pragma once

namespace platform {

// Runs one command. The reply (NUL-terminated) goes to reply when it is not
// null. With notify, the sequencer posts MM_MCINOTIFY to the game window
// when the command's work ends. Returns 0 on success, nonzero on failure.
int MciSendString(const char* command, char* reply, unsigned replySize, bool notify);

}  // namespace platform
