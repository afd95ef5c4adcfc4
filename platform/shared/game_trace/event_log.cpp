// What the game reports, as trace lines when the program was asked for a
// trace, otherwise nothing. The pass number of an event is 0 during
// start-up, then that of the pass running or about to run.
#include "platform/event_log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/shared/game_trace/game_trace.h"
#include "platform/shared/json_line/json_line.h"

namespace platform {
namespace {

std::FILE* TraceFile = nullptr;
long long Passes = 0;
bool LoopStarted = false;

// Writes a finished line; a failed write ends the trace, not the game.
void Write(JsonLine& line) {
  if (!TraceFile) return;
  const std::string& text = line.Text();
  if (std::fwrite(text.data(), 1, text.size(), TraceFile) != text.size() || std::fputc('\n', TraceFile) == EOF) {
    std::fprintf(stderr, "kestravo: the trace stopped: %s\n", std::strerror(errno));
    std::fclose(TraceFile);
    TraceFile = nullptr;
  }
}

JsonLine Event(const char* kind) {
  JsonLine line;
  line.Int("pass", LoopStarted ? Passes + 1 : 0).String("event", kind);
  return line;
}

}  // namespace

namespace game_trace {

bool Open(const char* path) {
  TraceFile = std::fopen(path, "wb");
  return TraceFile != nullptr;
}

void Close(int code) {
  if (!TraceFile) return;
  JsonLine line = Event("exit");
  Write(line.Int("code", code));
  if (TraceFile && std::fclose(TraceFile) != 0) std::fprintf(stderr, "kestravo: the trace stopped: %s\n", std::strerror(errno));
  TraceFile = nullptr;
}

}  // namespace game_trace

void LogSoundStarted(int wave, const char* name, int buffer) {
  if (TraceFile) Write(Event("sound").Int("wave", wave).String("name", name).Int("buffer", buffer));
}

void LogMusicPlay(const char* name, int loop) {
  if (TraceFile) Write(Event("music").String("op", "play").String("name", name).Int("loop", loop));
}

void LogMusicStop() {
  if (TraceFile) Write(Event("music").String("op", "stop"));
}

void LogSettingsSaved(const unsigned char* bytes, std::size_t count) {
  if (!TraceFile) return;
  std::string hex;
  for (std::size_t i = 0; i < count; ++i) {
    char pair[3];
    std::snprintf(pair, sizeof pair, "%02x", bytes[i]);
    hex += pair;
  }
  Write(Event("save").String("bytes", hex.c_str()));
}

void LogMessageBox(const char* title, const char* text) {
  if (TraceFile) Write(Event("box").String("title", title).String("text", text));
}

void LogMainLoopStarted() { LoopStarted = true; }

void IdlePassDone(const PassReport& report) {
  ++Passes;
  if (!TraceFile) return;
  JsonLine line;
  line.Int("pass", Passes);
  for (int i = 0; i < report.Count(); ++i) {
    const ReportField& f = report.Field(i);
    switch (f.kind) {
      case ReportField::Kind::Int: line.Int(f.name, f.intValue); break;
      case ReportField::Kind::Float: line.Float(f.name, f.floatValue); break;
      case ReportField::Kind::IntArray: line.IntArray(f.name, f.values, f.count); break;
    }
  }
  Write(line);
  // Out at every pass, so that whoever watches the trace sees the game as it goes.
  if (TraceFile) std::fflush(TraceFile);
}

}  // namespace platform
