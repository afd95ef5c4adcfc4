// Writes the Windows resource script (.rc) that carries the built-in
// resources as real resources of kestravo.exe: each picture as a BITMAP,
// each wave as a WAVE, and the icon "MAIN" as an ICON, read by the resource
// compiler from the asset files under the output folder and from an .ico
// file made here.
#pragma once

#include <string>
#include <vector>

#include "assets.h"
#include "bytes.h"

namespace assetgen {

// The script, naming the asset files under `root` and the icon file
// `iconPath` (both as the resource compiler should read them).
std::string ResourceScript(const std::vector<Asset>& assets, const std::string& root, const std::string& iconPath);

// An icon file (.ico) of these images, each a 32-bit bitmap file with alpha
// of at most 256 x 256; empty when one is not such a bitmap.
Bytes IconFile(const std::vector<Bytes>& bitmaps);

}  // namespace assetgen
