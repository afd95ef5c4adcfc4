// A stand-in for the machine's own sequencer (Windows' MCI) that takes every
// command but fails the verb it is told to: a device that is busy, or a path
// the real one cannot open.
#include "system_sequencer/failing_sequencer.h"

#include <strings.h>

#include <cstdio>

#include "platform/system_sequencer.h"

namespace failing_sequencer {

std::vector<std::string> Commands;
std::string FailingVerb;

}  // namespace failing_sequencer

namespace platform {

bool HasSystemSequencer() { return true; }

int SystemSequencerCommand(const char* command, char* reply, unsigned replySize, bool) {
  using namespace failing_sequencer;
  Commands.push_back(command);
  if (reply && replySize) std::snprintf(reply, replySize, "%s", "stand-in");
  const std::string text = command;
  const std::string verb = text.substr(0, text.find(' '));
  if (!FailingVerb.empty() && strcasecmp(verb.c_str(), FailingVerb.c_str()) == 0) return 263;  // device not ready
  return 0;
}

}  // namespace platform
