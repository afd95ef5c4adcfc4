// What the game reports, as trace lines when the program was asked for a
// trace, otherwise nothing. The pass number of an event is 0 during
// start-up, then that of the pass running or about to run.
#include "platform/event_log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/shared/game_trace/game_trace.h"

namespace platform {
namespace {

std::FILE* TraceFile = nullptr;
long long Passes = 0;
bool LoopStarted = false;

void Escaped(std::string& out, const char* text) {
  out += '"';
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text ? text : ""); *p; ++p) {
    switch (*p) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      default:
        if (*p < 0x20) {
          char escape[8];
          std::snprintf(escape, sizeof escape, "\\u%04x", *p);
          out += escape;
        } else {
          out += static_cast<char>(*p);
        }
    }
  }
  out += '"';
}

// One line of the trace, built as the headless runner builds its own.
class Line {
 public:
  Line& Int(const char* key, long long value) {
    Key(key);
    text_ += std::to_string(value);
    return *this;
  }
  Line& Float(const char* key, float value) {
    Key(key);
    char number[32];
    std::snprintf(number, sizeof number, "%.9g", static_cast<double>(value));
    text_ += number;
    return *this;
  }
  Line& String(const char* key, const char* value) {
    Key(key);
    Escaped(text_, value);
    return *this;
  }
  Line& IntArray(const char* key, const int* values, int count) {
    Key(key);
    text_ += '[';
    for (int i = 0; i < count; ++i) {
      if (i) text_ += ',';
      text_ += std::to_string(values[i]);
    }
    text_ += ']';
    return *this;
  }
  void Write() {
    if (!TraceFile) return;
    text_ += "}\n";
    if (std::fwrite(text_.data(), 1, text_.size(), TraceFile) != text_.size()) {
      // The game goes on; only its trace ends.
      std::fprintf(stderr, "kestravo: the trace stopped: %s\n", std::strerror(errno));
      std::fclose(TraceFile);
      TraceFile = nullptr;
    }
  }

 private:
  void Key(const char* key) {
    if (text_.size() > 1) text_ += ',';
    Escaped(text_, key);
    text_ += ':';
  }
  std::string text_ = "{";
};

Line Event(const char* kind) {
  Line line;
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
  Event("exit").Int("code", code).Write();
  if (TraceFile && std::fclose(TraceFile) != 0) std::fprintf(stderr, "kestravo: the trace stopped: %s\n", std::strerror(errno));
  TraceFile = nullptr;
}

}  // namespace game_trace

void LogSoundStarted(int wave, const char* name, int buffer) {
  if (TraceFile) Event("sound").Int("wave", wave).String("name", name).Int("buffer", buffer).Write();
}

void LogMusicPlay(const char* name, int loop) {
  if (TraceFile) Event("music").String("op", "play").String("name", name).Int("loop", loop).Write();
}

void LogMusicStop() {
  if (TraceFile) Event("music").String("op", "stop").Write();
}

void LogSettingsSaved(const unsigned char* bytes, std::size_t count) {
  if (!TraceFile) return;
  std::string hex;
  for (std::size_t i = 0; i < count; ++i) {
    char pair[3];
    std::snprintf(pair, sizeof pair, "%02x", bytes[i]);
    hex += pair;
  }
  Event("save").String("bytes", hex.c_str()).Write();
}

void LogMessageBox(const char* title, const char* text) {
  if (TraceFile) Event("box").String("title", title).String("text", text).Write();
}

void LogMainLoopStarted() { LoopStarted = true; }

void IdlePassDone(const PassReport& report) {
  ++Passes;
  if (!TraceFile) return;
  Line line;
  line.Int("pass", Passes);
  for (int i = 0; i < report.Count(); ++i) {
    const ReportField& f = report.Field(i);
    switch (f.kind) {
      case ReportField::Kind::Int: line.Int(f.name, f.intValue); break;
      case ReportField::Kind::Float: line.Float(f.name, f.floatValue); break;
      case ReportField::Kind::IntArray: line.IntArray(f.name, f.values, f.count); break;
    }
  }
  line.Write();
  // Out at every pass, so that whoever watches the trace sees the game as it goes.
  if (TraceFile) std::fflush(TraceFile);
}

}  // namespace platform
