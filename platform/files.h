// Files as the game names them.
//
// The game writes asset names with backslashes ("Bmp\\Logo.bmp"); the layer
// turns them into the platform's separator when it opens a file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace platform {

// The full path of the running program, as UTF-8; "" when the system does
// not say.
std::string ExecutablePath();

// The platform's path separator, which ExecutablePath uses.
#ifdef _WIN32
constexpr char kPathSeparator = '\\';
#else
constexpr char kPathSeparator = '/';
#endif

// fopen with the game's backslashes mapped to the platform's separator. A
// file opened to be read ("rb") is taken only when it is a regular file of
// at most 64 MB, opened without waiting: a FIFO, a device, a directory (or a
// link to one) is null at once, as a missing file is.
std::FILE* OpenFile(const char* path, const char* mode);

// Reads up to `size` bytes of the regular file at path (a symlink to one
// counts) into data; -1 when it cannot be read or is anything but a regular
// file (a FIFO, a device, a directory), never waiting for a writer.
long ReadSmallFile(const char* path, void* data, std::size_t size);

// Creates an empty file at path unless something, even a dangling symlink,
// is already there. False when nothing was created.
bool CreateEmptyFile(const char* path);

// Removes what replacements of the file at path left behind when the game
// was killed mid-save: regular files of ReplaceFileAtomically's own naming
// (".NAME.XXXXXX" beside it) last written well before this process started.
void RemoveStaleReplacements(const char* path);

// Replaces the file at path with exactly these bytes, or leaves the old file
// whole: the bytes go to a temporary file in the same directory, which is
// then renamed over path. A symlink at path has its target replaced (in the
// target's directory), the link stays. A file whose directory takes no new
// file but which this process may write is written in place. An existing
// file that this process may not write, or that is no regular file, is left
// alone (false); the new file keeps the old one's permissions, and its group
// where the owner may set it. False when anything failed.
bool ReplaceFileAtomically(const char* path, const void* data, std::size_t size);

// True where the game's settings must be kept live: the program may end with
// no close at all (a browser tab discarded or killed), and other copies of
// the game (other tabs) share the same saved files while they run. The game
// then saves a new record at once and whenever it goes to the background, and
// reads the file again when it comes back to its title. False on a desktop,
// where the close always comes and each run keeps its own.
bool SettingsKeptLive();

// Keeps every other game off the file at path (the file a symlink there
// leads to) from construction to destruction, so that reading the file,
// comparing and replacing it is one step however many games save at once.
// The file is created empty when missing. A lock that another game holds is
// waited for ten seconds at most; after that, and where nothing can be
// locked (no file can be made there), the holder goes on without it.
class FileLock {
 public:
  explicit FileLock(const char* path);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  bool held() const { return handle_ != kNone; }

 private:
  static constexpr std::intptr_t kNone = -1;
  std::intptr_t handle_ = kNone;
};

}  // namespace platform
