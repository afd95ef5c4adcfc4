#include "platform/sdl/screen_choice.h"

#include <cstdio>
#include <fstream>

#include "platform/files.h"
#include "platform/sdl/config_dir.h"

namespace platform::sdl {

std::string ScreenChoicePath() {
  const std::string dir = ConfigDir();
  return dir.empty() ? dir : dir + "/screen";
}

ScreenMode LoadScreenChoice() {
  const std::string path = ScreenChoicePath();
  if (path.empty()) return ScreenMode::kUnset;
  std::ifstream in(path);
  std::string word;
  if (!(in >> word)) return ScreenMode::kUnset;
  if (word == "window") return ScreenMode::kWindow;
  if (word == "fullscreen") return ScreenMode::kFullScreen;
  return ScreenMode::kUnset;
}

bool SaveScreenChoice(ScreenMode mode) {
  const std::string dir = ConfigDir();
  if (dir.empty() || mode == ScreenMode::kUnset || !MakeConfigDir(dir)) return false;
  const std::string text = mode == ScreenMode::kWindow ? "window\n" : "fullscreen\n";
  return platform::ReplaceFileAtomically((dir + "/screen").c_str(), text.data(), text.size());
}

}  // namespace platform::sdl
