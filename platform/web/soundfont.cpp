// A browser has no soundfonts to offer.
#include "platform/midi.h"

namespace platform {

std::vector<std::string> SoundfontCandidates() { return {}; }

}  // namespace platform
