// Opening, writing and following the replay file of a run.
#include "base/run_tape.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "base/devices.h"
#include "base/message_queue.h"
#include "platform/files.h"
#include "platform/run_record.h"
#include "platform/timer.h"

namespace devices::tape {

// Carries one run between the game and its replay file. BeginRun chooses the mode and must come
// before devices are read; with neither path given the run stays Live. While recording, records
// gather in Encoder, and WriteChunk sends them out at a pass end or once Recorded finds enough
// waiting. While replaying, Take draws records from Decoder in file order, hands messages and
// arrivals to the two handlers on the way, and reports a divergence when the game asks for
// something else. EndRun closes the recording or checks the exit code.
platform::WindowProc GameProc = nullptr;
platform::JoystickArrived ArrivalHandler = nullptr;

namespace {

// A chunk is written at every pass end, or sooner when a pass reads a lot
// (a long busy wait, a long spell in the background).
constexpr std::size_t kChunkFlushBytes = 64 * 1024;
// The longest a watched replay pauses for one reading; a longer stretch in
// the recording (the game in the background for minutes) is cut to this.
constexpr std::uint32_t kMaxPauseMs = 5000;

Mode TheMode = Mode::Live;
bool Watched = false;
bool StopAsked = false;
std::uint64_t PassesDone = 0;

// Recording.
std::FILE* RecordFile = nullptr;
std::string RecordName;
replay::RecordEncoder Encoder;

// Replaying.
replay::ReplayFile Replay;
// Holds raw pointers into Replay.records, so that vector must stay unchanged once BeginRun has set
// this up.
replay::RecordDecoder Decoder(nullptr, 0);
replay::ReplayRecord Current;
bool Paced = false;
std::uint32_t RecordedBase = 0;
std::uint32_t RealBase = 0;
std::uint64_t RealAhead = 0;  // time cut out of long pauses

const char* TagName(std::uint8_t tag) {
  if (tag <= replay::kTagTimerFull) return "a timer reading";
  switch (tag) {
    case replay::kTagSeed: return "the random seed";
    case replay::kTagKeyboard: return "a keyboard read";
    case replay::kTagJoystick: return "a joystick read";
    case replay::kTagResult: return "a device's answer";
    case replay::kTagFound: return "a joystick of the list";
    case replay::kTagPeekNone:
    case replay::kTagPeek: return "a look at the message queue";
    case replay::kTagFileRead: return "a file read";
    case replay::kTagMidiPort: return "a music port";
    case replay::kTagCommand: return "a sequencer command";
    case replay::kTagPassEnd: return "the end of a pass";
    case replay::kTagGameEnd: return "the end of the game";
    case replay::kTagDone: return "the end of a window call";
    default: return "a record";
  }
}

// The wanted tag can stand for a family, so the arguments cannot be swapped: wanting kTagPeek
// accepts kTagPeekNone, but not the reverse. A short timer tag such as 0x05 satisfies
// kTagTimerFull.
bool Matches(std::uint8_t want, std::uint8_t got) {
  if (want == replay::kTagTimerFull) return got <= replay::kTagTimerFull;
  if (want == replay::kTagPeek) return got == replay::kTagPeek || got == replay::kTagPeekNone;
  // The joystick list ends with the end of its call.
  if (want == replay::kTagFound) return got == replay::kTagFound || got == replay::kTagDone;
  return want == got;
}

void WriteChunk() {
  std::vector<std::uint8_t>& bytes = Encoder.Bytes();
  // A chunk's payload is at least one byte, so an empty one is not written. With the file gone the
  // bytes are dropped, or the buffer would grow until the game ends.
  if (bytes.empty() || !RecordFile) {
    bytes.clear();
    return;
  }
  std::vector<std::uint8_t> chunk;
  replay::AppendChunk(&chunk, bytes.data(), bytes.size());
  // Clears the bytes but not the encoder's last timer and key states, so differences carry on
  // across chunks, just as the decoder reads the payloads joined.
  bytes.clear();
  // Flushed at once: a game that crashes keeps every pass before it.
  if (std::fwrite(chunk.data(), 1, chunk.size(), RecordFile) != chunk.size() || std::fflush(RecordFile) != 0) {
    // The player's game goes on; only the recording ends.
    std::fprintf(stderr, "kestravo: the recording %s stopped: %s\n", RecordName.c_str(), std::strerror(errno));
    // TheMode stays Recording: the game keeps encoding, and the null file makes later chunks
    // vanish.
    std::fclose(RecordFile);
    RecordFile = nullptr;
  }
}

bool ReadWhole(const char* path, std::vector<std::uint8_t>* out, std::string* reason) {
  std::FILE* file = platform::OpenFile(path, "rb");
  if (!file) {
    *reason = std::strerror(errno);
    return false;
  }
  std::uint8_t block[65536];
  std::size_t n;
  while ((n = std::fread(block, 1, sizeof block, file)) > 0) {
    out->insert(out->end(), block, block + n);
    if (out->size() > replay::kMaxReplayBytes) break;  // the parser says "too large"
  }
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) *reason = "cannot be read";
  return !failed;
}

}  // namespace

// Relies on platform::ReplayFailed not returning; otherwise callers would go on to use the record
// they have just rejected. With 41 passes done the message names pass 42, the one under way.
void Diverged(const std::string& what) {
  std::string reason = "the replay does not match this game at pass " + std::to_string(PassesDone + 1) + ": " + what;
  // Another version of the game reads other things: say so.
  if (Replay.header.gameVersion != platform::GameVersion())
    reason += " (recorded by version " + Replay.header.gameVersion + " on " + Replay.header.platform + ", this is " +
              platform::GameVersion() + ")";
  platform::ReplayFailed(reason.c_str());
}

Mode CurrentMode() { return TheMode; }

replay::RecordEncoder* Recorder() { return TheMode == Mode::Recording ? &Encoder : nullptr; }

void Recorded() {
  if (Encoder.Bytes().size() >= kChunkFlushBytes) WriteChunk();
}

const replay::ReplayRecord& Take(std::uint8_t tag) {
  for (;;) {
    if (!Decoder.Next(&Current)) {
      if (Replay.cutShort) {
        const std::string reason = "the recording stops after pass " + std::to_string(Replay.passes) +
                                   ": it was cut short before the game ended";
        platform::ReplayFailed(reason.c_str());
      }
      Diverged(std::string("the recording ends where the game reads ") + TagName(tag));
    }
    if (Current.tag == replay::kTagMessage) {
      // The procedure may read devices itself: the record is copied first.
      const auto message = static_cast<unsigned>(Current.a);
      const auto wParam = static_cast<WPARAM>(Current.b);
      const auto lParam = static_cast<LPARAM>(Current.value);
      // A device read inside the procedure re-enters Take, which overwrites Current and moves
      // Decoder on. The loop therefore decodes afresh afterwards, from wherever the nested calls
      // stopped.
      if (GameProc) GameProc(message, wParam, lParam);
      continue;
    }
    if (Current.tag == replay::kTagArrival) {
      const int device = static_cast<int>(Current.a);
      if (ArrivalHandler) ArrivalHandler(device);
      continue;
    }
    if (!Matches(tag, Current.tag))
      Diverged(std::string("the game reads ") + TagName(tag) + ", the recording has " + TagName(Current.tag));
    return Current;
  }
}

// Take delivers the messages recorded before the end mark. A window call made while handling one
// of them takes its own mark first, so ends pair up from the inside out.
void TakeDone(replay::Call call) {
  const replay::ReplayRecord& r = Take(replay::kTagDone);
  if (r.call != call) Diverged("a window call ended out of order");
}

void RecordResult(replay::Call call, std::int64_t value) {
  Encoder.Result(call, value);
  Recorded();
}

std::int64_t TakeResult(replay::Call call) {
  const replay::ReplayRecord& r = Take(replay::kTagResult);
  if (r.call != call) Diverged("a device answers another call than the recording has");
  return r.value;
}

void RequestStop() { StopAsked = true; }
bool StopRequested() { return StopAsked; }

void EnterStopping() { TheMode = Mode::Stopping; }

void Pace(std::uint32_t recordedMs) {
  if (!Paced) {
    Paced = true;
    RecordedBase = recordedMs;
    RealBase = platform::TimerMs();
    return;
  }
  // Unsigned subtraction survives a wrap of the 32-bit clock: base 4294967290 and reading 10 give
  // 16 ms.
  const std::uint64_t target = static_cast<std::uint32_t>(recordedMs - RecordedBase);
  int turns = 0;
  for (;;) {
    const std::uint64_t real = static_cast<std::uint32_t>(platform::TimerMs() - RealBase) + RealAhead;
    // StopAsked can be set by the drain below, so a person ending the replay does not sit out the
    // rest of the wait.
    if (real >= target || StopAsked) return;
    // With target 60000 and real 1000 the gap is 59000, so 54000 is added and 5000 remains to
    // wait. The sum is kept for later readings, which would otherwise wait out the time cut here.
    if (target - real > kMaxPauseMs) RealAhead += target - real - kMaxPauseMs;
    platform::BusyWaitTurn();
    // A person watching may end it while it waits.
    if (Watched && ++turns % 16 == 0) DrainPlatformMessages();
  }
}

void DrainPlatformMessages() {
  platform::Message msg;
  while (::PeekWindowMessage(&msg)) {
    // Nothing the game itself posts reaches this queue while replaying.
    if (msg.message == WM_QUIT) {
      RequestStop();
      continue;
    }
    ::DispatchWindowMessage(msg);
  }
}

}  // namespace devices::tape

namespace devices {

using namespace devices::tape;

void BeginRun() {
  const char* play = platform::ReplayPath();
  const char* record = platform::RecordPath();
  // Replaying wins: with both paths given, nothing is recorded.
  if (play) {
    std::vector<std::uint8_t> bytes;
    std::string reason;
    // An unreadable file is not parsed, so reason comes from whichever step failed.
    if (!ReadWhole(play, &bytes, &reason) || !replay::ParseReplay(bytes.data(), bytes.size(), &Replay, &reason)) {
      const std::string line = std::string(play) + ": " + reason;
      platform::ReplayFailed(line.c_str());
    }
    Decoder = replay::RecordDecoder(Replay.records.data(), Replay.records.size());
    Watched = platform::ReplayWatched();
    TheMode = Mode::Replaying;
    return;
  }
  if (record) {
    RecordName = record;
    RecordFile = platform::OpenFile(record, "wb");
    if (!RecordFile) {
      const std::string line = "cannot write the recording " + RecordName + ": " + std::strerror(errno);
      platform::ReplayFailed(line.c_str());
    }
    replay::ReplayHeader header;
    header.gameVersion = platform::GameVersion();
    header.platform = platform::PlatformName();
    const std::vector<std::uint8_t> start = replay::EncodeReplayStart(header);
    // Flushed before the first pass, so a crash during it still leaves a file with a whole header.
    if (std::fwrite(start.data(), 1, start.size(), RecordFile) != start.size() || std::fflush(RecordFile) != 0) {
      const std::string line = "cannot write the recording " + RecordName + ": " + std::strerror(errno);
      platform::ReplayFailed(line.c_str());
    }
    // Set only once the header is written, so Recorder hands out no encoder earlier and the
    // records follow the header chunk.
    TheMode = Mode::Recording;
  }
}

void PassDone() {
  switch (TheMode) {
    case Mode::Recording:
      Encoder.PassEnd();
      WriteChunk();
      break;
    case Mode::Replaying:
      Take(replay::kTagPassEnd);
      break;
    default:
      break;
  }
  // Counted after the take, so a divergence at the end of the third pass names pass 3, not 4.
  ++PassesDone;
}

void EndRun(int code) {
  switch (TheMode) {
    case Mode::Recording:
      Encoder.GameEnd(code);
      WriteChunk();
      // WriteChunk may just have closed the file after a failed write, or an earlier pass may have
      // done so.
      if (RecordFile) std::fclose(RecordFile);
      RecordFile = nullptr;
      break;
    case Mode::Replaying:
      if (Take(replay::kTagGameEnd).value != code) Diverged("the game ends with another exit code");
      break;
    default:
      break;
  }
}

bool Replaying() { return TheMode == Mode::Replaying; }

}  // namespace devices
