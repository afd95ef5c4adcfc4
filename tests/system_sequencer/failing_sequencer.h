// What the stand-in sequencer was sent, and the verb it fails.
#pragma once

#include <string>
#include <vector>

namespace failing_sequencer {

extern std::vector<std::string> Commands;
extern std::string FailingVerb;  // "open", "play"; empty: nothing fails

}  // namespace failing_sequencer
