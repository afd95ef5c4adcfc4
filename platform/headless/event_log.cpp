/*
 * Turns the game's reports into lines of the run's trace, and ends the run at its pass limit.
 * Sounds, music and saves each become an event line tagged with the pass they belong to, and are
 * dropped when no trace is open. IdlePassDone closes a pass: it counts it, writes its line and any
 * requested picture, then either exits the process or hands over to AfterPass.
 */
#include "platform/event_log.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/headless/frames.h"
#include "platform/headless/output_failure.h"
#include "platform/headless/run_state.h"
#include "platform/headless/script_events.h"
#include "platform/headless/trace.h"

namespace platform {
namespace {

headless::JsonLine EventLine(const char* kind) {
  headless::JsonLine line;
  // Event lines carry an "event" key after "pass"; the line WritePassLine starts has only the pass
  // number before the report's own fields.
  line.Int("pass", static_cast<long long>(headless::EventPass())).String("event", kind);
  return line;
}

void WriteRequestedFrame(std::uint64_t pass) {
  const auto& script = headless::CurrentScript();
  const std::string& dir = headless::CurrentOptions().frameDir;
  if (dir.empty()) return;
  // The binary search needs script.frames in ascending order; an unsorted list could miss a
  // requested pass.
  if (!headless::CurrentOptions().everyFrame && !std::binary_search(script.frames.begin(), script.frames.end(), pass))
    return;
  // Pass 42 gives "/pass-000042.png". Even a 20-digit number fits: 6 + 20 + 4 characters and the
  // terminator make 31.
  char name[32];
  std::snprintf(name, sizeof name, "/pass-%06llu.png", static_cast<unsigned long long>(pass));
  const std::string path = dir + name;
  errno = 0;
  // With no frame captured yet, the picture is skipped without failing the run.
  if (headless::HaveFrame() && !headless::WriteLastFramePng(path)) headless::OutputFailed("the frame", path);
}

void WritePassLine(std::uint64_t pass, const PassReport& report) {
  headless::JsonLine line;
  line.Int("pass", static_cast<long long>(pass));
  for (int i = 0; i < report.Count(); ++i) {
    const ReportField& f = report.Field(i);
    switch (f.kind) {
      case ReportField::Kind::Int:
        line.Int(f.name, f.intValue);
        break;
      case ReportField::Kind::Float:
        line.Float(f.name, f.floatValue);
        break;
      case ReportField::Kind::IntArray:
        line.IntArray(f.name, f.values, f.count);
        break;
    }
  }
  headless::WriteTrace(line);
}

}  // namespace

void LogSoundStarted(int wave, const char* name, int buffer) {
  if (!headless::TraceOpen()) return;
  headless::JsonLine line = EventLine("sound");
  line.Int("wave", wave).String("name", name).Int("buffer", buffer);
  headless::WriteTrace(line);
}

void LogMusicPlay(const char* name, int loop) {
  if (!headless::TraceOpen()) return;
  headless::JsonLine line = EventLine("music");
  line.String("op", "play").String("name", name).Int("loop", loop);
  headless::WriteTrace(line);
}

void LogMusicStop() {
  if (!headless::TraceOpen()) return;
  headless::JsonLine line = EventLine("music");
  line.String("op", "stop");
  headless::WriteTrace(line);
}

void LogSettingsSaved(const unsigned char* bytes, std::size_t count) {
  if (!headless::TraceOpen()) return;
  std::string hex;
  for (std::size_t i = 0; i < count; ++i) {
    // Two digits and the terminator: bytes 10 and 255 append "0aff".
    char pair[3];
    std::snprintf(pair, sizeof pair, "%02x", bytes[i]);
    hex += pair;
  }
  headless::JsonLine line = EventLine("save");
  line.String("bytes", hex.c_str());
  headless::WriteTrace(line);
}

// The runner's message box reports itself (window.cpp); its loop start is
// marked by its own message queue.
void LogMessageBox(const char*, const char*) {}
void LogMainLoopStarted() {}

void IdlePassDone(const PassReport& report) {
  // Counted first, so that the trace line, the picture and the limit all use the number of the
  // pass just finished.
  headless::CountPass();
  const std::uint64_t pass = headless::PassesDone();

  if (headless::TraceOpen()) WritePassLine(pass, report);

  WriteRequestedFrame(pass);

  if (pass >= headless::CurrentScript().limit) {
    // The pass limit stops the run on the spot: nothing is closed or saved.
    headless::EndRun();
    // _Exit runs no exit handlers and need not flush stdio, so buffered output is pushed out here,
    // after EndRun.
    std::fflush(nullptr);
    std::_Exit(3);
  }
  headless::AfterPass(pass);
}

}  // namespace platform
