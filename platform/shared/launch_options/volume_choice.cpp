/*
 * Settles this run's sound and music levels. ChoosePlayerVolume loads the saved choice, lays the
 * command line over it, saves the merged choice if a level was given, and fills Chosen for
 * CurrentPlayerVolume. A level chosen nowhere stays kVolumeUnset until that last step, so the
 * default of 100 is not written to the file.
 */
#include "platform/shared/launch_options/volume_choice.h"

#include <charconv>
#include <sstream>

#include "platform/files.h"
#include "platform/player_volume.h"

namespace platform {
namespace {

// Set once at start, before the sound device opens; only read afterwards.
PlayerVolume Chosen;

VolumeChoice LoadVolumeChoice(const std::string& path) {
  char text[256];
  const long size = path.empty() ? -1 : ReadSmallFile(path.c_str(), text, sizeof text);
  // A negative size, from an empty path or from ReadSmallFile, leaves both levels unset.
  if (size < 0) return {};
  return ParseVolumeChoice(std::string(text, static_cast<std::size_t>(size)));
}

}  // namespace

VolumeChoice ParseVolumeChoice(const std::string& text) {
  VolumeChoice choice;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::string name, number, rest;
    // A line needs exactly two words: "sound 80 x" is skipped.
    if (!(words >> name >> number) || (words >> rest)) continue;
    int level = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), level);
    // "80%" is refused because end stops at the percent sign. If a name occurs twice, its last
    // valid line wins.
    if (error != std::errc() || end != number.data() + number.size() || level < 0 || level > 100) continue;
    if (name == "sound") choice.sound = level;
    if (name == "music") choice.music = level;
  }
  return choice;
}

std::string FormatVolumeChoice(const VolumeChoice& choice) {
  std::string text;
  if (choice.sound != kVolumeUnset) text += "sound " + std::to_string(choice.sound) + "\n";
  if (choice.music != kVolumeUnset) text += "music " + std::to_string(choice.music) + "\n";
  return text;
}

void ChoosePlayerVolume(const LaunchOptions& options, const std::string& path) {
  VolumeChoice choice = LoadVolumeChoice(path);
  const bool given = options.soundVolume != kVolumeUnset || options.musicVolume != kVolumeUnset;
  if (options.soundVolume != kVolumeUnset) choice.sound = options.soundVolume;
  if (options.musicVolume != kVolumeUnset) choice.music = options.musicVolume;
  // With "sound 70" saved, --music-volume 40 alone writes both lines back. The result of the write
  // is not checked, and this run's levels do not depend on it.
  if (given && !path.empty()) {
    const std::string text = FormatVolumeChoice(choice);
    ReplaceFileAtomically(path.c_str(), text.data(), text.size());
  }
  Chosen.effects = choice.sound == kVolumeUnset ? 100 : choice.sound;
  Chosen.music = choice.music == kVolumeUnset ? 100 : choice.music;
}

PlayerVolume CurrentPlayerVolume() { return Chosen; }

}  // namespace platform
