/*
 * Keeps the screen mode as one word in a file in the player's folder. With no such folder the path
 * is empty: loading then gives kUnset and saving returns false.
 */
#include "platform/win32/screen_choice.h"

#include <cstring>
#include <string>

#include "platform/files.h"
#include "platform/win32/player_folder.h"
#include "platform/shared/windows/wide_text.h"

namespace platform::win32 {
namespace {

std::string ChoicePath() {
  const std::wstring folder = PlayerFolder();
  return folder.empty() ? std::string() : Utf8FromWide(folder.c_str()) + "\\screen";
}

}  // namespace

ScreenMode LoadScreenChoice() {
  const std::string path = ChoicePath();
  char text[32] = {};
  // Reading at most 31 bytes leaves the last zero as terminator for strcspn.
  if (path.empty() || ReadSmallFile(path.c_str(), text, sizeof text - 1) < 0) return ScreenMode::kUnset;
  // Cuts at the first blank or line end, so "window\r\n" compares as "window".
  const std::string word(text, std::strcspn(text, " \t\r\n"));
  if (word == "window") return ScreenMode::kWindow;
  if (word == "fullscreen") return ScreenMode::kFullScreen;
  return ScreenMode::kUnset;
}

bool SaveScreenChoice(ScreenMode mode) {
  const std::string path = ChoicePath();
  // kUnset is not written, so an earlier choice stays.
  if (path.empty() || mode == ScreenMode::kUnset) return false;
  const std::string text = mode == ScreenMode::kWindow ? "window\r\n" : "fullscreen\r\n";
  return ReplaceFileAtomically(path.c_str(), text.data(), text.size());
}

}  // namespace platform::win32
