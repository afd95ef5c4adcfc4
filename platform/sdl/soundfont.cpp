// On a real machine the music uses whichever standard soundfont is installed.
#include "platform/shared/fluidsynth/soundfonts.h"

namespace platform {

std::vector<std::string> SoundfontCandidates() { return InstalledSoundfonts(); }

}  // namespace platform
