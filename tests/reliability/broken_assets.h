// Broken asset sets, made from the good assets of the build: every picture,
// wave and piece of music, or a chosen few, missing, cut short, empty, with
// headers that claim an absurd size, or replaced by random bytes.
#pragma once

#include <string>
#include <vector>

namespace reliability {

enum class Breakage {
  Missing,      // the file is not there
  Truncated,    // the first half of the file
  Empty,        // zero bytes
  AbsurdSize,   // sizes in its headers far beyond anything real, the rest intact
  RandomBytes,  // as many random bytes as the file had
  Unplayable,   // a well-formed wave of a format the mixer cannot play (waves only)
};

const char* BreakageName(Breakage breakage);

// The directory the build makes the assets in (beside kestravo-headless).
std::string GoodAssetDir();

// The names of every asset, as the game asks for them ("Bmp\\Logo.bmp").
std::vector<std::string> AssetNames();

// Copies the good assets into `dir` (Bmp/, Wav/, Midi/) and breaks the named
// ones. An empty list of names breaks them all.
void MakeAssetSet(const std::string& dir, Breakage breakage, const std::vector<std::string>& names);

// The bytes of a broken form of `good`, an asset file named `name`.
std::string Break(const std::string& name, const std::string& good, Breakage breakage);

}  // namespace reliability
