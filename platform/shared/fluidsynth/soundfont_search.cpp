/*
 * Checks a fixed list of paths and returns those that are regular files at the time of the call,
 * without opening them.
 */
#include "platform/shared/fluidsynth/soundfonts.h"

#include <sys/stat.h>

namespace platform {

namespace {

// The result keeps this order, so an earlier path is preferred.
const char* const kStandardSoundfonts[] = {
    "/usr/share/sounds/sf2/default-GM.sf2",  // Debian and Ubuntu: the chosen default
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/soundfonts/default.sf2",     // Fedora, Arch
    "/usr/share/soundfonts/FluidR3_GM.sf2",
    "/usr/share/soundfonts/freepats-general-midi.sf2",
    "/usr/share/sounds/sf2/FluidR3_GS.sf2",
    "/usr/share/sounds/sf3/default-GM.sf3",
    "/usr/share/sounds/sf3/MuseScore_General.sf3",
    "/usr/local/share/soundfonts/default.sf2",
};

// stat follows symbolic links: a link to a file counts, a dangling one does not.
bool IsFile(const char* path) {
  struct stat info;
  return stat(path, &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

std::vector<std::string> InstalledSoundfonts() {
  std::vector<std::string> found;
  for (const char* path : kStandardSoundfonts)
    if (IsFile(path)) found.emplace_back(path);
  return found;
}

}  // namespace platform
