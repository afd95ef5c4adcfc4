// The lock that makes a save's read, compare and replace one step: an
// exclusive flock on the settings file itself. A lock file beside it would
// need a directory that takes new files, which a shared high-score directory
// does not; the file itself can be locked by anyone who may read it.
//
// A save replaces the file by renaming a new one over it, so the lock taken
// may belong to a file that is no longer at the path: after each lock the
// path is looked at again, and a lock on a replaced file is let go and taken
// again on the new one.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <string>

#include "platform/files.h"
#include "platform/shared/posix/save_target.h"

namespace platform {
namespace {

// A save holds the lock for milliseconds; a game stopped while holding it
// (SIGSTOP, a debugger) must not keep the others from saving for ever.
constexpr long kWaitMs = 10000;
constexpr long kPollMs = 2;

long NowMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

}  // namespace

FileLock::FileLock(const char* path) {
  const std::string target = posix::SaveTarget(path);
  const long giveUp = NowMs() + kWaitMs;
  for (;;) {
    // Without blocking and without following a link: a FIFO or a device
    // here is nothing to lock, and the target was found above.
    int fd = open(target.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0 && errno == ENOENT) {
      // Missing: made empty (as a first start leaves it), so that two
      // games saving into a fresh directory still meet at one file.
      fd = open(target.c_str(), O_RDONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | O_NOFOLLOW, 0666);
    }
    if (fd < 0) return;
    struct stat locked;
    if (fstat(fd, &locked) != 0 || !S_ISREG(locked.st_mode)) {
      close(fd);
      return;
    }
    while (flock(fd, LOCK_EX | LOCK_NB) != 0) {
      if (errno != EWOULDBLOCK && errno != EINTR) {
        close(fd);
        return;
      }
      if (NowMs() >= giveUp) {
        close(fd);
        return;
      }
      const timespec pause{0, kPollMs * 1000000};
      nanosleep(&pause, nullptr);
    }
    struct stat now;
    if (stat(target.c_str(), &now) == 0 && SameFile(now, locked)) {
      handle_ = fd;
      return;
    }
    // Replaced by the save we waited for: lock the file that is there now.
    close(fd);
    if (NowMs() >= giveUp) return;
  }
}

FileLock::~FileLock() {
  if (handle_ != kNone) close(static_cast<int>(handle_));  // closing lets the lock go
}

}  // namespace platform
