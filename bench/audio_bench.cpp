// The audio path's cost: what the device callback does every 512 frames
// (11.6 ms at 44100 Hz), MixAudio, with
//   audio/mixer-idle          nothing playing;
//   audio/mixer-10-voices     ten sample buffers at once, resampled, panned;
//   audio/music               the game's music (Midi\001.mid, looping)
//                             through whichever synthesizer the run has:
//                             FluidSynth with --soundfont=PATH, else the
//                             built-in one.
// The share of one core that rendering in real time takes is the time per
// iteration over 11.6 ms; "loudest" shows the music really plays.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "bench_display.h"
#include "sound/mixer.h"
#include "sound/midi.h"

namespace {

constexpr int kCallbackFrames = 512;

void Mix(benchmark::State& state) {
  std::int16_t out[2 * kCallbackFrames];
  int loudest = 0;
  for (auto _ : state) {
    sound::MixAudio(out, kCallbackFrames);
    benchmark::DoNotOptimize(out);
    loudest = std::max(loudest, std::abs(static_cast<int>(out[0])));
  }
  state.counters["loudest"] = loudest;
}

// Ten buffers of five seconds of noise, 16-bit mono at 44100 Hz, played at
// ten different rates and pans, started again whenever one ends.
void TenVoices(benchmark::State& state) {
  std::vector<std::int16_t> noise(5 * 44100);
  std::mt19937 random(3);
  for (auto& s : noise) s = static_cast<std::int16_t>(random() % 20000 - 10000);
  sound::WaveFormat format;
  format.formatTag = sound::WAVE_FORMAT_PCM;
  format.channels = 1;
  format.samplesPerSec = 44100;
  format.bitsPerSample = 16;
  format.blockAlign = 2;
  format.avgBytesPerSec = 88200;
  std::vector<sound::SoundBuffer*> voices;
  for (int i = 0; i < 10; ++i) {
    sound::SoundBuffer* b = sound::CreateSoundBuffer(format, noise.data(), noise.size() * 2);
    b->SetFrequency(22050 + 4410 * i);
    b->SetPan(-9000 + 2000 * i);
    b->SetVolume(-300 * (i % 3));
    b->Play();
    voices.push_back(b);
  }
  std::int16_t out[2 * kCallbackFrames];
  for (auto _ : state) {
    sound::MixAudio(out, kCallbackFrames);
    benchmark::DoNotOptimize(out);
    for (sound::SoundBuffer* b : voices) {
      if (!b->IsPlaying()) b->Play();
    }
  }
  for (sound::SoundBuffer* b : voices) b->Release();
}

std::string Take(int* argc, char** argv, const char* prefix) {
  std::string value;
  const std::size_t n = std::strlen(prefix);
  int out = 1;
  for (int i = 1; i < *argc; ++i) {
    if (std::strncmp(argv[i], prefix, n) == 0) {
      value = argv[i] + n;
    } else {
      argv[out++] = argv[i];
    }
  }
  *argc = out;
  return value;
}

}  // namespace

int main(int argc, char** argv) {
  std::string appDir = Take(&argc, argv, "--app-dir=");
  if (appDir.empty()) appDir = KESTRAVO_BENCH_APP_DIR;
  const std::string soundfont = Take(&argc, argv, "--soundfont=");
  if (!StartBenchDisplay(appDir, soundfont)) {
    std::fprintf(stderr, "the display (and with it the sound) did not come up\n");
    return 1;
  }
  const std::string synth = soundfont.empty() ? "built-in" : soundfont.substr(soundfont.find_last_of('/') + 1);

  benchmark::RegisterBenchmark("audio/mixer-idle", Mix);
  benchmark::RegisterBenchmark("audio/mixer-10-voices", TenVoices);
  benchmark::RegisterBenchmark(("audio/music:" + synth).c_str(), [](benchmark::State& state) {
    PlayMidi("Midi\\001.mid", 1);
    Mix(state);
    StopMidi();
  });

  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  StopBenchDisplay();
  return 0;
}
