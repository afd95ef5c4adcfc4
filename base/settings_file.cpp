#include "base/settings_file.h"

#include <cstdio>

#include "platform/event_log.h"
#include "platform/files.h"

int HighScore = 100;

namespace {
// The file has no directory in its name: it lives wherever the game was
// started from, not beside the program.
constexpr const char* kSettingsName = "Set.giw";
}

void LoadSettings() {
  std::FILE* file = std::fopen(kSettingsName, "rb");
  if (!file) {
    // First start here: leave an empty settings file behind, as the game
    // always has.
    if (std::FILE* created = std::fopen(kSettingsName, "ab")) std::fclose(created);
    return;
  }
  unsigned char bytes[4];
  std::size_t count = std::fread(bytes, 1, sizeof bytes, file);
  std::fclose(file);
  // A short file replaces only the low-order bytes; the rest keep their value.
  unsigned value = static_cast<unsigned>(HighScore);
  for (std::size_t i = 0; i < count; ++i) {
    value = (value & ~(0xFFu << (8 * i))) | (static_cast<unsigned>(bytes[i]) << (8 * i));
  }
  HighScore = static_cast<int>(value);
}

void SaveSettings() {
  const unsigned value = static_cast<unsigned>(HighScore);
  const unsigned char bytes[4] = {
      static_cast<unsigned char>(value), static_cast<unsigned char>(value >> 8),
      static_cast<unsigned char>(value >> 16), static_cast<unsigned char>(value >> 24)};
  if (platform::ReplaceFileAtomically(kSettingsName, bytes, sizeof bytes)) {
    platform::LogSettingsSaved(bytes, sizeof bytes);
  }
}
