#include "platform/sdl/message_box_process.h"

#include <SDL.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace platform::sdl {
namespace {

constexpr const char* kBoxOption = "--message-box";

// The kernel ends this process when its parent, the game, ends.
void DieWithParent() { prctl(PR_SET_PDEATHSIG, SIGKILL); }

bool AllAscii(const char* text) {
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p)
    if (*p >= 0x80) return false;
  return true;
}

}  // namespace

BoxLines ShownBox(const char* title, const char* text, const char* englishTitle, const char* englishText) {
  BoxLines shown{title, text};
  while (!shown.text.empty() && (shown.text.back() == '\n' || shown.text.back() == '\r')) shown.text.pop_back();
  if (englishTitle && *englishTitle && !AllAscii(title)) shown.title += std::string(" (") + englishTitle + ")";
  if (englishText && *englishText && !AllAscii(text)) shown.text += std::string("\n(") + englishText + ")";
  return shown;
}

bool IsMessageBoxProcess(int argc, char** argv) { return argc == 7 && std::strcmp(argv[1], kBoxOption) == 0; }

int RunMessageBoxProcess(int, char** argv) {
  // SDL shows its box from a process of its own again: that one must not
  // outlive this one either.
  pthread_atfork(nullptr, nullptr, DieWithParent);
  const BoxLines shown = ShownBox(argv[2], argv[3], argv[4], argv[5]);

  SDL_Window* parent = nullptr;
  const unsigned long parentId = std::strtoul(argv[6], nullptr, 10);
  if (parentId != 0 && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0)
    parent = SDL_CreateWindowFrom(reinterpret_cast<void*>(static_cast<std::uintptr_t>(parentId)));
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, shown.title.c_str(), shown.text.c_str(), parent) != 0)
    std::fprintf(stderr, "kestravo: cannot show the box: %s\n", SDL_GetError());
  // The game's window is not ours to destroy: leave without tearing down.
  std::fflush(nullptr);
  _exit(0);
}

pid_t StartMessageBoxProcess(const MessageBoxText& box, unsigned long parent) {
  // Everything the child needs is made before the fork: between fork and
  // exec a process with threads may call only async-signal-safe functions.
  char self[4096];
  const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  if (n <= 0) return -1;
  self[n] = '\0';
  char parentId[32];
  std::snprintf(parentId, sizeof parentId, "%lu", parent);
  char none[] = "";
  char* const args[] = {self,
                        const_cast<char*>(kBoxOption),
                        const_cast<char*>(box.title),
                        const_cast<char*>(box.text),
                        box.englishTitle ? const_cast<char*>(box.englishTitle) : none,
                        box.englishText ? const_cast<char*>(box.englishText) : none,
                        parentId,
                        nullptr};
  const pid_t game = getpid();
  const pid_t child = fork();
  if (child != 0) return child;
  DieWithParent();
  if (getppid() != game) _exit(1);  // the game ended before the line above
  // The game's handlers do not belong to the box.
  for (int sig : {SIGINT, SIGTERM, SIGHUP}) signal(sig, SIG_DFL);
  execv(self, args);
  _exit(127);
}

}  // namespace platform::sdl
