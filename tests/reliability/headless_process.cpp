/*
 * Runs the headless game as a child process and turns what it wrote into something a test can
 * question. A script goes to a scratch file, the child's trace and errors return through two pipes
 * that are drained together, and the wait status becomes an exit code or a signal. The trace
 * helpers then search the resulting lines as plain text, without a JSON parser, so they depend on
 * the exact spelling of keys and quotes.
 */
#include "headless_process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/shared/posix/program_file.h"

namespace reliability {

std::string HeadlessProgram() {
  std::string path = platform::RunningProgramFile();
  // With no slash in it, this name is looked up in PATH by execvp.
  if (path.empty()) return "kestravo-headless";
  // build/tests/test_reliability -> build/kestravo-headless
  path = path.substr(0, path.rfind('/'));
  path = path.substr(0, path.rfind('/'));
  return path + "/kestravo-headless";
}

std::string MakeTempDir(const std::string& tag) {
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/kestravo-" + tag + "-XXXXXX";
  // mkdtemp replaces the X's in place, so the pattern itself becomes the name of the new
  // directory.
  if (!mkdtemp(pattern.data())) return "";
  return pattern;
}

void RemoveTree(const std::string& path) {
  if (path.empty() || path == "/") return;
  // Write permission comes back first, since a test may have made the directory read-only and rm
  // could not empty it then. The path stands in single quotes, so it must contain none.
  std::string command = "chmod -R u+rwx '" + path + "' 2>/dev/null; rm -rf '" + path + "'";
  if (std::system(command.c_str()) != 0) {
    // Nothing to do: a test directory left behind is harmless.
  }
}

std::string ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFileBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

HeadlessResult RunHeadless(const std::string& script, const std::string& workDir,
                           const std::vector<std::string>& args,
                           const std::function<bool()>& childSetup,
                           const std::vector<std::string>& wrapper) {
  HeadlessResult result;
  // The script lives outside the working directory, which may be read-only,
  // full or gone by the time the program runs; the trace and the errors come
  // back through pipes, which no file size limit or full disk can cut short.
  const std::string scratch = MakeTempDir("run");
  const std::string scriptPath = scratch + "/run.script";
  WriteFileBytes(scriptPath, script);
  const std::string program = HeadlessProgram();

  int out[2], err[2];
  if (pipe(out) != 0 || pipe(err) != 0) return result;
  pid_t child = fork();
  if (child == 0) {
    dup2(out[1], 1);
    dup2(err[1], 2);
    close(out[0]), close(out[1]), close(err[0]), close(err[1]);
    // Setup runs before chdir, so a mount it lays over workDir is the one the child enters. Status
    // 77 is how a failed setup reaches the parent, which turns it into `skipped`.
    if (childSetup && !childSetup()) _exit(77);
    if (!workDir.empty() && chdir(workDir.c_str()) != 0) _exit(126);
    std::vector<std::string> words = wrapper;
    words.insert(words.end(), {program, scriptPath, "--trace", "-"});
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // These pointers reach into the strings of `words`, which must not change from here until
    // execvp.
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  // While the parent held a write end open, read would never report end of file and the loop below
  // would not finish.
  close(out[1]);
  close(err[1]);
  std::string traceText;
  pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
  std::string* sinks[2] = {&traceText, &result.errors};
  int open = 2;
  // Both pipes are served in turn because a child blocked on one full pipe would never close the
  // other.
  while (open > 0 && poll(fds, 2, -1) > 0) {
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      char buffer[65536];
      ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        sinks[i]->append(buffer, static_cast<std::size_t>(n));
      } else {
        close(fds[i].fd);
        // poll skips negative descriptors, so the finished pipe no longer wakes the loop.
        fds[i].fd = -1;
        --open;
      }
    }
  }
  int status = 0;
  if (child > 0) waitpid(child, &status, 0);
  if (WIFEXITED(status)) {
    result.exitCode = WEXITSTATUS(status);
    result.skipped = result.exitCode == 77;
  } else if (WIFSIGNALED(status)) {
    result.signal = WTERMSIG(status);
  }
  std::istringstream lines(traceText);
  for (std::string line; std::getline(lines, line);) result.trace.push_back(line);
  RemoveTree(scratch);
  return result;
}

std::vector<std::string> Events(const HeadlessResult& result, const std::string& name) {
  std::vector<std::string> found;
  // The closing quote makes the match exact: "exit" does not find an event whose name merely
  // starts that way.
  const std::string key = "\"event\":\"" + name + "\"";
  for (const std::string& line : result.trace) {
    if (line.find(key) != std::string::npos) found.push_back(line);
  }
  return found;
}

std::string LastPass(const HeadlessResult& result) {
  for (auto it = result.trace.rbegin(); it != result.trace.rend(); ++it) {
    if (it->find("\"event\"") == std::string::npos) return *it;
  }
  return "";
}

long long Field(const std::string& record, const std::string& name, long long missing) {
  const std::string key = "\"" + name + "\":";
  std::size_t at = record.find(key);
  if (at == std::string::npos) return missing;
  // strtoll stops at the first character after the digits, so the rest of the record needs no
  // cutting off.
  return std::strtoll(record.c_str() + at + key.size(), nullptr, 10);
}

std::string OneGameScript(int quitPass) {
  std::ostringstream s;
  s << "joysticks 1\n";
  // The bound lets the last sweep end before Escape: for 6500 the last n is 6420, whose arrow key
  // goes up at 6450. The direction changes with n / 400, so 100 to 380 sweep right and 420 to 780
  // left.
  for (int n = 100; n + 50 < quitPass; n += 40) {
    s << "at " << n << " down Z\nat " << n + 2 << " up Z\n";
    const char* key = (n / 400) % 2 ? "LEFT" : "RIGHT";
    s << "at " << n + 5 << " down " << key << "\nat " << n + 30 << " up " << key << "\n";
  }
  s << "at " << quitPass << " down ESCAPE\n";
  return s.str();
}

bool PlayedAGame(const HeadlessResult& result) {
  bool inGallery = false;
  for (const std::string& line : result.trace) {
    const long long scene = Field(line, "scene");
    if (scene == 2) inGallery = true;
    // Scene 1 counts only after scene 2 was seen, so the title shown before the game is no match.
    if (scene == 1 && inGallery) return true;
  }
  return false;
}

}  // namespace reliability
