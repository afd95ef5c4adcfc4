#include "platform/sdl/score_place.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/shared/posix/program_file.h"

namespace platform::sdl {
namespace {

// Where cmake/Install.cmake puts the program under any prefix.
constexpr const char* kInstalledDir = "/lib/games/kestravo";

bool Absolute(const char* path) { return path && path[0] == '/'; }

// Makes every missing directory of an absolute path, private to the player
// as the XDG rules ask; errno tells why when it cannot.
bool MakeDirs(const std::string& dir) {
  for (std::size_t slash = dir.find('/', 1);; slash = dir.find('/', slash + 1)) {
    const std::string part = dir.substr(0, slash);
    if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
    if (slash == std::string::npos) break;
  }
  struct stat info;
  if (stat(dir.c_str(), &info) != 0) return false;
  if (!S_ISDIR(info.st_mode)) {
    errno = ENOTDIR;
    return false;
  }
  return true;
}

// Whether the game can keep Set.giw here: the file there and ours to write,
// or a directory that takes a new one. errno tells why not.
bool CanKeepScore() {
  if (access("Set.giw", F_OK) == 0) return access("Set.giw", W_OK) == 0 || access(".", W_OK) == 0;
  return access(".", W_OK) == 0;
}

void SayCannotKeep(const std::string& dir, int error) {
  std::fprintf(stderr, "kestravo: the high score cannot be kept in %s: %s\n", dir.c_str(), std::strerror(error));
}

// The game plays on without a score: in a directory that is gone, where no
// file can be made by anyone, so nothing is left anywhere else instead.
void EnterNowhere() {
  char dir[] = "/tmp/kestravo-no-score-XXXXXX";
  if (!mkdtemp(dir)) return;
  if (chdir(dir) != 0) {
    // Not entered: the game stays where it is, having said so.
  }
  rmdir(dir);
}

}  // namespace

bool IsInstalledProgram(const std::string& programDir) {
  const std::size_t length = std::strlen(kInstalledDir);
  return programDir.size() > length && programDir.compare(programDir.size() - length, length, kInstalledDir) == 0;
}

std::string PlayerDataDirectory() {
  const char* data = std::getenv("XDG_DATA_HOME");
  // The XDG base-directory rules: a relative path is to be ignored.
  if (Absolute(data)) return std::string(data) + "/kestravo";
  const char* home = std::getenv("HOME");
  if (!Absolute(home)) {
    const passwd* account = getpwuid(getuid());
    home = account ? account->pw_dir : nullptr;
  }
  if (!Absolute(home)) return {};
  std::string dir(home);
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  return (dir == "/" ? "" : dir) + "/.local/share/kestravo";
}

void EnterScoreDirectory() {
  const std::string program = RunningProgramFile();
  const std::string programDir = program.substr(0, program.rfind('/'));
  if (!program.empty() && IsInstalledProgram(programDir)) {
    const std::string dir = PlayerDataDirectory();
    if (dir.empty()) {
      SayCannotKeep("the player's data directory", ENOENT);
      EnterNowhere();
      return;
    }
    if (!MakeDirs(dir) || chdir(dir.c_str()) != 0) {
      SayCannotKeep(dir, errno);
      EnterNowhere();
      return;
    }
  }
  if (!CanKeepScore()) {
    const int error = errno;
    char here[4096];
    SayCannotKeep(getcwd(here, sizeof here) ? here : "the current directory", error);
  }
}

}  // namespace platform::sdl
