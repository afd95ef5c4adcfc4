// The list of everything the generator makes: each asset with the file it
// is written to beside the programs and the resource it is carried as.
#pragma once

#include <string>
#include <vector>

#include "bytes.h"

namespace assetgen {

struct Asset {
  std::string file;           // relative to the output folder, '/' separated; empty: no file
  std::string resourceType;   // "BITMAP", "WAVE", "ICON"; empty: not built in
  std::string resourceName;   // as the game asks for it, e.g. "Bmp\\Logo.bmp"
  Bytes data;
};

std::vector<Asset> MakeAssets();

// The images of the Windows program's icon (main.ico), 32-bit bitmap files
// with alpha: 16, 24, 32, 48, 64 and 256 pixels, the sizes Windows shows
// in its lists, title bars, taskbar, Explorer's views and at high DPI.
std::vector<Bytes> WindowsIconImages();

}  // namespace assetgen
