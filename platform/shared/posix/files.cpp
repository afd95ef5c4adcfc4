#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <ctime>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/files.h"
#include "platform/shared/posix/save_target.h"

namespace platform {

namespace {

// The largest file the game reads (its pictures, waves and music are a few
// kilobytes): anything larger is no asset of ours.
constexpr off_t kLargestRead = 64 << 20;

// A file to read, opened without blocking (a FIFO would wait for a writer, a
// terminal or a device may never answer) and taken only when it is a regular
// file within the bound; null otherwise, as for a missing file.
std::FILE* OpenForReading(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat info;
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > kLargestRead) {
    close(fd);
    return nullptr;
  }
  // A regular file never blocks; the flag is dropped so that reads behave
  // as on any file.
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  std::FILE* file = fdopen(fd, "rb");
  if (!file) close(fd);
  return file;
}

}  // namespace

std::FILE* OpenFile(const char* path, const char* mode) {
  std::string native(path ? path : "");
  for (char& c : native) {
    if (c == '\\') c = kPathSeparator;
  }
  if (mode && std::strcmp(mode, "rb") == 0) return OpenForReading(native);
  return std::fopen(native.c_str(), mode);
}

long ReadSmallFile(const char* path, void* data, std::size_t size) {
  // Without blocking: opening a FIFO for reading would wait for a writer.
  const int fd = open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat info;
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    return -1;
  }
  std::size_t got = 0;
  while (got < size) {
    const ssize_t n = read(fd, static_cast<char*>(data) + got, size - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      close(fd);
      return -1;
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  close(fd);
  return static_cast<long>(got);
}

bool CreateEmptyFile(const char* path) {
  // O_EXCL refuses any name that exists, a dangling symlink included, so the
  // link's target is never created.
  const int fd = open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  close(fd);
  return true;
}

namespace {

// When this process started, near enough: set as the program loads.
const std::time_t ProcessStart = std::time(nullptr);

// A save takes milliseconds; a temporary file this much older than the
// process belongs to no save in progress, ours or another game's.
constexpr std::time_t kStaleSeconds = 10;

bool IsTemporaryName(const std::string& entry, const std::string& name) {
  const std::string prefix = "." + name + ".";
  if (entry.size() != prefix.size() + 6 || entry.compare(0, prefix.size(), prefix) != 0) return false;
  for (std::size_t i = prefix.size(); i < entry.size(); ++i) {
    if (!std::isalnum(static_cast<unsigned char>(entry[i]))) return false;
  }
  return true;
}

}  // namespace

void RemoveStaleReplacements(const char* path) {
  const std::string target(path);
  const std::size_t slash = target.rfind('/');
  const std::string directory = slash == std::string::npos ? "." : target.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
  DIR* dir = opendir(directory.c_str());
  if (!dir) return;
  while (dirent* e = readdir(dir)) {
    if (!IsTemporaryName(e->d_name, name)) continue;
    struct stat info;
    if (fstatat(dirfd(dir), e->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode)) continue;
    if (info.st_mtime + kStaleSeconds >= ProcessStart) continue;
    unlinkat(dirfd(dir), e->d_name, 0);
  }
  closedir(dir);
}

namespace {

bool WriteAll(int fd, const void* data, std::size_t size) {
  const char* bytes = static_cast<const char*>(data);
  std::size_t written = 0;
  while (written < size) {
    const ssize_t n = write(fd, bytes + written, size - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    written += static_cast<std::size_t>(n);
  }
  return true;
}

// The file's bytes overwritten where it is, for a file that we may write in
// a directory that takes no new file (a shared score in a directory of
// root's). The few bytes of a save go in one write at the start, over bytes
// already on the disk, so a full disk cannot cut them short.
bool WriteInPlace(const std::string& target, const void* data, std::size_t size) {
  const int fd = open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return false;
  struct stat info;
  bool ok = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && WriteAll(fd, data, size) &&
            ftruncate(fd, static_cast<off_t>(size)) == 0 && fsync(fd) == 0;
  if (close(fd) != 0) ok = false;
  return ok;
}

}  // namespace

bool ReplaceFileAtomically(const char* path, const void* data, std::size_t size) {
  // Through a symlink the file it leads to is replaced, in its own
  // directory, and the link stays as the player made it.
  const std::string target = posix::SaveTarget(path);
  // The rename needs only the directory's permission; a file the player
  // could not have written in place (read-only, someone else's, unreadable
  // and unwritable) must not be replaced behind their back, nor anything
  // that is no regular file (a link's target may be a device).
  struct stat old;
  const bool hadFile = lstat(target.c_str(), &old) == 0 && !S_ISLNK(old.st_mode);
  if (hadFile && !S_ISREG(old.st_mode) && !S_ISDIR(old.st_mode)) return false;
  if (hadFile && faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) return false;
  std::string directory;
  std::size_t slash = target.rfind('/');
  if (slash != std::string::npos) directory = target.substr(0, slash + 1);
  std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
  std::string temp = directory + "." + name + ".XXXXXX";

  int fd = mkstemp(temp.data());
  if (fd < 0) {
    // The directory takes no new file; a file we may write is written where
    // it is (a read-only file system refuses that too).
    return hadFile && S_ISREG(old.st_mode) && (errno == EACCES || errno == EPERM) &&
           WriteInPlace(target, data, size);
  }
  bool ok = WriteAll(fd, data, size);
  // The new bytes must be on the disk before the rename makes them the file:
  // a full disk or a crash then leaves the old file, never a short one.
  if (ok && fsync(fd) != 0) ok = false;
  if (hadFile) {
    // The group first: changing it may clear the set-group-ID bit.
    if (fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
      // Not a group of ours: the file keeps ours.
    }
    fchmod(fd, old.st_mode & 07777);
  } else {
    fchmod(fd, 0644);
  }
  if (close(fd) != 0) ok = false;
  if (ok && std::rename(temp.c_str(), target.c_str()) != 0) ok = false;
  if (!ok) unlink(temp.c_str());
  return ok;
}

bool SettingsKeptLive() { return false; }

}  // namespace platform
