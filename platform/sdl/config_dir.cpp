/*
 * Works out the settings folder from the environment, and ChooseVolume passes the path of its
 * volume file on, creating the folder first only when a launch option sets a level.
 */
#include "platform/sdl/config_dir.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>

#include "platform/shared/launch_options/volume_choice.h"

namespace platform::sdl {

std::string ConfigDir() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  // The XDG base-directory rules: a relative path is to be ignored.
  if (config && config[0] == '/') return std::string(config) + "/kestravo";
  const char* home = std::getenv("HOME");
  if (home && home[0]) return std::string(home) + "/.config/kestravo";
  return {};
}

bool MakeConfigDir(const std::string& dir) {
  // Searching from 1 skips the root slash: "/home/u/.config" makes "/home", "/home/u", then the
  // whole path once find gives npos.
  for (std::size_t slash = dir.find('/', 1);; slash = dir.find('/', slash + 1)) {
    const std::string part = dir.substr(0, slash);
    // Parents usually exist already, so EEXIST must not end the walk.
    if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
    if (slash == std::string::npos) return true;
  }
}

void ChooseVolume(const LaunchOptions& options) {
  const std::string dir = ConfigDir();
  const bool given = options.soundVolume != kVolumeUnset || options.musicVolume != kVolumeUnset;
  // Without a given level no folder is made here; an unusable folder becomes an empty path below.
  const bool usable = !dir.empty() && (!given || MakeConfigDir(dir));
  ChoosePlayerVolume(options, usable ? dir + "/volume" : std::string());
}

}  // namespace platform::sdl
