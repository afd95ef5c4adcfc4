// The player's levels of the sound effects and the music, chosen with
// --sound-volume and --music-volume and kept between runs in the desktop
// layer's own small file, $XDG_CONFIG_HOME/kestravo/volume: the lines
// "sound N" and "music N", N from 0 to 100.
#pragma once

#include <string>

#include "platform/sdl/launch_options.h"

namespace platform::sdl {

// A level not chosen (neither on the command line nor remembered).
constexpr int kVolumeUnset = -1;

struct VolumeChoice {
  int sound = kVolumeUnset;
  int music = kVolumeUnset;
};

// The file's text as the choice it holds; a line that is not one of the two,
// or a level outside 0..100, is left out.
VolumeChoice ParseVolumeChoice(const std::string& text);
std::string FormatVolumeChoice(const VolumeChoice& choice);

// The remembered choice; both unset when there is none or it is unreadable.
VolumeChoice LoadVolumeChoice();

// Keeps the choice, replacing the file whole. False when it could not be
// written; the game plays on regardless.
bool SaveVolumeChoice(const VolumeChoice& choice);

// The levels of this run: those on the command line, else the remembered
// ones, else 100. Levels given on the command line are remembered for the
// next runs. Published through platform::CurrentPlayerVolume.
void ChoosePlayerVolume(const LaunchOptions& options);

}  // namespace platform::sdl
