// Where General MIDI soundfonts are installed on common Linux systems.
#pragma once

#include <string>
#include <vector>

namespace platform {

// The standard places that hold a file, in order of preference: the
// distribution's default General MIDI soundfont first.
std::vector<std::string> InstalledSoundfonts();

}  // namespace platform
