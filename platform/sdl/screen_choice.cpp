#include "platform/sdl/screen_choice.h"

#include <cstdio>
#include <sstream>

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
  // Read as the settings file is: at once, only from a regular file, and
  // no more than the longest choice (a FIFO there, or a link to /dev/zero,
  // must not hold start-up or fill the memory).
  char text[32];
  const long size = platform::ReadSmallFile(path.c_str(), text, sizeof text);
  if (size <= 0) return ScreenMode::kUnset;
  std::istringstream in(std::string(text, static_cast<std::size_t>(size)));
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
