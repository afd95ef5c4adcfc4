// A headless run for the music tests: a scratch program directory with MIDI
// files in it, the scripted sound device writing its audio to a file, the
// trace, and the window's message queue pumped through the game's window
// procedure as the main loop would.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/window_proc.h"
#include "music/midi_bytes.h"
#include "platform/headless/audio_out.h"
#include "platform/headless/run_state.h"
#include "platform/headless/trace.h"
#include "base/message_queue.h"
#include "platform/window.h"
#include "sound/midi.h"
#include "sound/wave_table.h"

namespace musictest {

// A soundfont small enough to load quickly; the synthesizer tests need it.
constexpr const char* kSmallSoundfont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

inline bool FileExists(const char* path) {
  struct stat info;
  return stat(path, &info) == 0;
}

inline std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Interleaved 16-bit stereo frames of a RIFF WAVE file written by the runner.
inline std::vector<std::int16_t> ReadAudio(const std::string& path) {
  std::string bytes = ReadText(path);
  std::vector<std::int16_t> frames;
  for (std::size_t i = 44; i + 1 < bytes.size(); i += 2)
    frames.push_back(static_cast<std::int16_t>(std::uint8_t(bytes[i]) | (std::uint8_t(bytes[i + 1]) << 8)));
  return frames;
}

// Root mean square of both sides between two times in seconds.
inline double Rms(const std::vector<std::int16_t>& stereo, double from, double to) {
  std::size_t a = std::size_t(from * 44100) * 2, b = std::min(stereo.size(), std::size_t(to * 44100) * 2);
  if (b <= a) return 0;
  double sum = 0;
  for (std::size_t i = a; i < b; ++i) sum += double(stereo[i]) * stereo[i];
  return std::sqrt(sum / double(b - a));
}

class MusicRun : public ::testing::Test {
 protected:
  // Starts the sound and the music as the display start-up does, with the
  // synthesizer's soundfont at `soundfont` ("" for none); without
  // `recordAudio` the run keeps no audio, so nothing is synthesized.
  // A run from the timer reading `clock`.
  void Start(const std::string& soundfont, bool recordAudio = true, std::uint32_t clock = 0) {
    char pattern[] = "/tmp/kestravo-music-XXXXXX";
    dir_ = mkdtemp(pattern);
    std::system(("mkdir -p '" + dir_ + "/Midi'").c_str());
    headless::Script script;
    script.soundfont = soundfont;
    script.clock = clock;
    headless::Options options;
    options.appDir = dir_;
    if (recordAudio) options.audioPath = dir_ + "/audio.wav";
    headless::SetRun(script, options);
    headless::OpenTrace(dir_ + "/trace.jsonl");
    SoundEnabled = 0;
    InitSound();
    ResetWaveTable();
    initResult_ = InitMidi();
  }

  void TearDown() override {
    CloseMidi();
    ReleaseSound();
    headless::FinishAudioOut();
    headless::CloseTrace();
    Pump();  // drop what the shutdown posted
    if (!dir_.empty()) std::system(("rm -rf '" + dir_ + "'").c_str());
  }

  void WriteMidi(const char* name, const midi_bytes::Bytes& bytes) {
    std::ofstream(dir_ + "/Midi/" + name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }

  // Takes every waiting message through the window procedure, as the main
  // loop does between passes; returns the MM_MCINOTIFY codes it saw.
  std::vector<WPARAM> Pump() {
    std::vector<WPARAM> notes;
    platform::Message m;
    while (PeekWindowMessage(&m)) {
      if (m.message == MM_MCINOTIFY) notes.push_back(m.wParam);
      GameWindowProc(m.message, m.wParam, m.lParam);
    }
    return notes;
  }

  // Lets `ms` of virtual time pass in steps of one frame of 10 ms, each step
  // followed by the main loop's message handling and music check.
  std::vector<WPARAM> Run(int ms) {
    std::vector<WPARAM> notes;
    for (int t = 0; t < ms; t += 10) {
      headless::AdvanceClock(10);
      for (WPARAM n : Pump()) notes.push_back(n);
      CheckMusicEnd();
    }
    return notes;
  }

  // The audio rendered so far (ends the recording).
  std::vector<std::int16_t> Audio() {
    headless::FinishAudioOut();
    return ReadAudio(dir_ + "/audio.wav");
  }

  std::string Trace() {
    headless::CloseTrace();
    std::string text = ReadText(dir_ + "/trace.jsonl");
    headless::OpenTrace(dir_ + "/trace.jsonl");
    return text;
  }

  std::string dir_;
  int initResult_ = -1;
};

// Counts the occurrences of `needle` in `text`.
inline int Count(const std::string& text, const std::string& needle) {
  int n = 0;
  for (std::size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++n;
  return n;
}

}  // namespace musictest
