#include "base/settings_file.h"

#include <cstdio>

#include "base/devices.h"
#include "platform/event_log.h"
#include "platform/files.h"

namespace {
constexpr int kDefaultHighScore = 100;

// The file has no directory in its name: it lives wherever the game was
// started from, not beside the program.
constexpr const char* kSettingsName = "Set.giw";

// The file's bytes over `value`: a short file replaces only the low-order
// bytes; the rest keep their value. False when it cannot be read.
bool ReadScore(int* value) {
  unsigned char bytes[4];
  const long count = devices::ReadSmallFile(kSettingsName, bytes, sizeof bytes);
  if (count < 0) return false;
  unsigned v = static_cast<unsigned>(*value);
  for (long i = 0; i < count; ++i) {
    v = (v & ~(0xFFu << (8 * i))) | (static_cast<unsigned>(bytes[i]) << (8 * i));
  }
  *value = static_cast<int>(v);
  return true;
}

}  // namespace

int HighScore = kDefaultHighScore;

void LoadSettings() {
  // A save cut short by a kill leaves its temporary file; nothing else will
  // ever remove it.
  devices::RemoveStaleReplacements(kSettingsName);
  if (!ReadScore(&HighScore)) {
    // First start here: leave an empty settings file behind, as the game
    // always has.
    devices::CreateEmptyFile(kSettingsName);
  }
}

void SaveSettings() {
  // Another game in the same directory may have saved a higher score since
  // this one started: it is kept, never lowered by this run. Under the lock,
  // so that two games ending at once cannot both read the old score and the
  // later replacement drop the other's.
  const devices::FileLock lock(kSettingsName);
  int onDisk = HighScore;
  if (ReadScore(&onDisk) && onDisk > HighScore) HighScore = onDisk;
  const unsigned value = static_cast<unsigned>(HighScore);
  const unsigned char bytes[4] = {
      static_cast<unsigned char>(value), static_cast<unsigned char>(value >> 8),
      static_cast<unsigned char>(value >> 16), static_cast<unsigned char>(value >> 24)};
  if (devices::ReplaceFileAtomically(kSettingsName, bytes, sizeof bytes)) {
    platform::LogSettingsSaved(bytes, sizeof bytes);
  }
}

void KeepNewRecord() {
  if (devices::SettingsKeptLive()) SaveSettings();
}

void KeepSettingsInBackground() {
  if (devices::SettingsKeptLive()) SaveSettings();
}

void TakeRecordSavedElsewhere() {
  if (!devices::SettingsKeptLive()) return;
  // Read as a fresh start would read it, so that a short file means what it
  // meant at start-up; only a higher record is taken.
  int saved = kDefaultHighScore;
  if (ReadScore(&saved) && saved > HighScore) HighScore = saved;
}
