#include "platform/sdl/screen_choice.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "platform/files.h"

namespace platform::sdl {
namespace {

std::string ConfigDir() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  // The XDG base-directory rules: a relative path is to be ignored.
  if (config && config[0] == '/') return std::string(config) + "/kestravo";
  const char* home = std::getenv("HOME");
  if (home && home[0]) return std::string(home) + "/.config/kestravo";
  return {};
}

bool MakeDirs(const std::string& dir) {
  for (std::size_t slash = dir.find('/', 1);; slash = dir.find('/', slash + 1)) {
    const std::string part = dir.substr(0, slash);
    if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
    if (slash == std::string::npos) return true;
  }
}

}  // namespace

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
  if (dir.empty() || mode == ScreenMode::kUnset || !MakeDirs(dir)) return false;
  const std::string text = mode == ScreenMode::kWindow ? "window\n" : "fullscreen\n";
  return platform::ReplaceFileAtomically((dir + "/screen").c_str(), text.data(), text.size());
}

}  // namespace platform::sdl
