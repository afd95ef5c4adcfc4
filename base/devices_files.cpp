// The files the game reads and writes while it runs (the settings file),
// live, recorded or replayed. A replay writes nothing: the player's own
// high score is never touched by a game that is only watched.
#include <cstring>

#include "base/devices.h"
#include "base/run_tape.h"
#include "platform/files.h"

namespace devices {

using replay::Call;
using tape::Mode;

long ReadSmallFile(const char* path, void* data, std::size_t size) {
  switch (tape::CurrentMode()) {
    case Mode::Live:
      return platform::ReadSmallFile(path, data, size);
    case Mode::Recording: {
      // The game reads a few bytes; a record keeps at most kMaxRecordBytes.
      if (size > replay::kMaxRecordBytes) size = replay::kMaxRecordBytes;
      const long count = platform::ReadSmallFile(path, data, size);
      tape::Recorder()->FileRead(count, data);
      tape::Recorded();
      return count;
    }
    case Mode::Replaying: {
      const replay::ReplayRecord& r = tape::Take(replay::kTagFileRead);
      if (r.value > static_cast<std::int64_t>(size)) tape::Diverged("a file read is longer than the game asks for");
      if (r.value > 0) std::memcpy(data, r.bytes.data(), r.bytes.size());
      return static_cast<long>(r.value);
    }
    case Mode::Stopping:
      break;
  }
  return -1;
}

bool CreateEmptyFile(const char* path) {
  return tape::Answer(Call::CreateEmptyFile, [path] { return platform::CreateEmptyFile(path); }, 0) != 0;
}

void RemoveStaleReplacements(const char* path) {
  const Mode mode = tape::CurrentMode();
  if (mode == Mode::Live || mode == Mode::Recording) platform::RemoveStaleReplacements(path);
}

bool ReplaceFileAtomically(const char* path, const void* data, std::size_t size) {
  return tape::Answer(
             Call::ReplaceFile, [&] { return platform::ReplaceFileAtomically(path, data, size); }, 0) != 0;
}

bool SettingsKeptLive() { return tape::Answer(Call::SettingsKeptLive, platform::SettingsKeptLive, 0) != 0; }

FileLock::FileLock(const char* path) {
  const Mode mode = tape::CurrentMode();
  if (mode == Mode::Live || mode == Mode::Recording) lock_.emplace(path);
}

}  // namespace devices
