// What the game reports about itself to a recording run: the scripted runner
// writes these into its trace, and so does the real game when it is asked
// for a trace (platform/shared/game_trace/).
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

// A buffer of a wave was started.
void LogSoundStarted(int wave, const char* name, int buffer);

// A piece of music was started by the game, or stopped while playing.
void LogMusicPlay(const char* name, int loop);
void LogMusicStop();

// The settings file was written with these bytes.
void LogSettingsSaved(const unsigned char* bytes, std::size_t count);

// A message box was shown (a platform whose own box already reports itself
// ignores this).
void LogMessageBox(const char* title, const char* text);

// The main loop takes its first message: events from here on belong to the
// pass about to run, not to start-up.
void LogMainLoopStarted();

// What the game reports about one idle pass: named values in the order the
// recording run writes them. Array values are read before IdlePassDone
// returns, so they may point into the game's own state.
struct ReportField {
  enum class Kind : unsigned char { Int, Float, IntArray };
  const char* name = "";
  Kind kind = Kind::Int;
  long long intValue = 0;
  float floatValue = 0.0f;
  const int* values = nullptr;
  int count = 0;
};

class PassReport {
 public:
  static constexpr int kMaxFields = 32;  // more than any pass reports

  PassReport& Int(const char* name, long long value) {
    if (ReportField* f = Add(name, ReportField::Kind::Int)) f->intValue = value;
    return *this;
  }
  PassReport& Float(const char* name, float value) {
    if (ReportField* f = Add(name, ReportField::Kind::Float)) f->floatValue = value;
    return *this;
  }
  PassReport& IntArray(const char* name, const int* values, int count) {
    if (ReportField* f = Add(name, ReportField::Kind::IntArray)) {
      f->values = values;
      f->count = count;
    }
    return *this;
  }
  int Count() const { return count_; }
  const ReportField& Field(int i) const { return fields_[i]; }

 private:
  ReportField* Add(const char* name, ReportField::Kind kind) {
    if (count_ == kMaxFields) return nullptr;
    ReportField& f = fields_[count_++];
    f.name = name;
    f.kind = kind;
    return &f;
  }
  ReportField fields_[kMaxFields];
  int count_ = 0;
};

// One idle pass of the main loop is done; `report` says how it went (the
// timer reading, DeltaTime, the scene and its state).
void IdlePassDone(const PassReport& report);

}  // namespace platform
