// On a real machine the music uses whichever standard soundfont is installed.
#include "platform/common/soundfont_search.h"
#include "platform/midi.h"

namespace platform {

std::vector<std::string> SoundfontCandidates() { return InstalledSoundfonts(); }

}  // namespace platform
