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

// The game's texts and what they say, for players whose fonts lack the
// Japanese glyphs (the X core fonts of a plain desktop).
struct Translation {
  const char* text;
  const char* english;
};
const Translation kTranslations[] = {
    {"エラー発生", "Error"},
    {"メッセージ", "Message"},
    {"ファイル名が長すぎます", "the file name is too long"},
    {"オブジェクト数が多過ぎます", "too many objects"},
    {"BMPファイルを読み込めません", "cannot read the BMP file"},
    {"スプライトを作成できません", "cannot create the sprite"},
    {"裏画面が生成できません", "cannot create the back buffer"},
    {"Bufferスプライトが生成できません", "cannot create the Buffer sprite"},
    {"Screenスプライトが生成できません", "cannot create the Screen sprite"},
    {"ミックス数が多過ぎます", "too many copies of the sound"},
    {"WAVEリソースが見つかりません", "the WAVE resource was not found"},
    {"サウンドバッファが生成できません", "cannot create the sound buffer"},
    {"MIDIポートが使えません", "the MIDI port cannot be used"},
    {"DirectDrawが使用できません", "the display cannot be used"},
    {"フルスクリーン化できません", "cannot switch to full screen"},
    {"解像度が変更できません", "cannot change the resolution"},
    {"表画面が生成できません", "cannot create the screen"},
};

// The kernel ends this process when its parent, the game, ends.
void DieWithParent() { prctl(PR_SET_PDEATHSIG, SIGKILL); }

bool AllAscii(const char* text) {
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p)
    if (*p >= 0x80) return false;
  return true;
}

}  // namespace

const char* EnglishLine(const char* text) {
  for (const Translation& t : kTranslations) {
    const char* at = std::strstr(text, t.text);
    if (at) return t.english;
  }
  return nullptr;
}

bool IsMessageBoxProcess(int argc, char** argv) { return argc == 5 && std::strcmp(argv[1], kBoxOption) == 0; }

int RunMessageBoxProcess(int, char** argv) {
  // SDL shows its box from a process of its own again: that one must not
  // outlive this one either.
  pthread_atfork(nullptr, nullptr, DieWithParent);
  const char* title = argv[2];
  std::string text = argv[3];
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  std::string shownTitle = title;
  if (!AllAscii(title)) {
    if (const char* english = EnglishLine(title)) shownTitle += std::string(" (") + english + ")";
  }
  if (!AllAscii(text.c_str())) {
    const std::size_t colon = text.find(" : ");
    const char* english = EnglishLine(text.c_str());
    if (english) text += "\n(" + (colon == std::string::npos ? std::string() : text.substr(0, colon) + ": ") + english + ")";
  }

  SDL_Window* parent = nullptr;
  const unsigned long parentId = std::strtoul(argv[4], nullptr, 10);
  if (parentId != 0 && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0)
    parent = SDL_CreateWindowFrom(reinterpret_cast<void*>(static_cast<std::uintptr_t>(parentId)));
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, shownTitle.c_str(), text.c_str(), parent) != 0)
    std::fprintf(stderr, "kestravo: cannot show the box: %s\n", SDL_GetError());
  // The game's window is not ours to destroy: leave without tearing down.
  std::fflush(nullptr);
  _exit(0);
}

pid_t StartMessageBoxProcess(const char* title, const char* text, unsigned long parent) {
  // Everything the child needs is made before the fork: between fork and
  // exec a process with threads may call only async-signal-safe functions.
  char self[4096];
  const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  if (n <= 0) return -1;
  self[n] = '\0';
  char parentId[32];
  std::snprintf(parentId, sizeof parentId, "%lu", parent);
  char* const args[] = {self, const_cast<char*>(kBoxOption), const_cast<char*>(title), const_cast<char*>(text),
                        parentId, nullptr};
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
