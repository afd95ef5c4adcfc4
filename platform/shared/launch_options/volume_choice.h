// The player's levels of the sound effects and the music on the desktop,
// chosen with --sound-volume and --music-volume and kept between runs in a
// small file of the player's own (~/.config/kestravo/volume on Linux,
// %LOCALAPPDATA%\KESTRAVO\volume on Windows): the lines "sound N" and
// "music N", N from 0 to 100.
#pragma once

#include <string>

#include "platform/shared/launch_options/launch_options.h"

namespace platform {

struct VolumeChoice {
  int sound = kVolumeUnset;
  int music = kVolumeUnset;
};

// The file's text as the choice it holds; a line that is not one of the two,
// or a level outside 0..100, is left out.
VolumeChoice ParseVolumeChoice(const std::string& text);
std::string FormatVolumeChoice(const VolumeChoice& choice);

// The levels of this run from the file at `path` (empty: none) and the
// command line, which wins; a level given on the command line is written
// back to the file for the next runs (`path`'s folder must exist). Levels
// chosen nowhere are 100. Published through platform::CurrentPlayerVolume.
void ChoosePlayerVolume(const LaunchOptions& options, const std::string& path);

}  // namespace platform
