#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/files.h"

namespace platform {

std::FILE* OpenFile(const char* path, const char* mode) {
  std::string native(path ? path : "");
  for (char& c : native) {
    if (c == '\\') c = kPathSeparator;
  }
  return std::fopen(native.c_str(), mode);
}

bool ReplaceFileAtomically(const char* path, const void* data, std::size_t size) {
  std::string target(path);
  std::string directory;
  std::size_t slash = target.rfind('/');
  if (slash != std::string::npos) directory = target.substr(0, slash + 1);
  std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
  std::string temp = directory + "." + name + ".XXXXXX";

  int fd = mkstemp(temp.data());
  if (fd < 0) return false;
  const char* bytes = static_cast<const char*>(data);
  std::size_t written = 0;
  bool ok = true;
  while (written < size) {
    ssize_t n = write(fd, bytes + written, size - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = false;
      break;
    }
    written += static_cast<std::size_t>(n);
  }
  // The new bytes must be on the disk before the rename makes them the file:
  // a full disk or a crash then leaves the old file, never a short one.
  if (ok && fsync(fd) != 0) ok = false;
  fchmod(fd, 0644);
  if (close(fd) != 0) ok = false;
  if (ok && std::rename(temp.c_str(), target.c_str()) != 0) ok = false;
  if (!ok) unlink(temp.c_str());
  return ok;
}

}  // namespace platform
