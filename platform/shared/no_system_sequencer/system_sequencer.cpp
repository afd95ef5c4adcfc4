// A machine without a command-string sequencer of its own (Linux, the
// browser): the game's built-in sequencer plays the music's commands.
#include "platform/system_sequencer.h"

namespace platform {

bool HasSystemSequencer() { return false; }

// Never called while HasSystemSequencer() is false; refuses every command.
int SystemSequencerCommand(const char*, char* reply, unsigned replySize, bool) {
  if (reply && replySize) reply[0] = '\0';
  return 1;
}

}  // namespace platform
