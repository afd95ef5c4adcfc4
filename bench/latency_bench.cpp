// The latency of a sound on the SDL device, measured: the game's mixer
// behind the game's own SDL device code, a wave of the game's (Shot.wav,
// which sounds from its second sample) played with PlayWave again and again
// at random moments. For each play, the time from PlayWave to the return of
// the callback whose block holds the sound's first mixed frame, plus the
// frames ahead of it in that block, plus the device's buffer as SDL reports
// it (the SDL_AudioSpec that SDL_OpenAudioDevice hands back, its "obtained"
// spec: the block the device plays while the next is being mixed). Prints
// the median, the 99th percentile and the parts.
//   bench_latency [plays]     (SDL_AUDIODRIVER as the environment has it)
#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <thread>
#include <vector>

#include "platform/audio_device.h"
#include "platform/sdl/sdl_audio.h"
#include "sound/mixer.h"
#include "sound/wave_load.h"
#include "sound/wave_table.h"

namespace {

using Clock = std::chrono::steady_clock;

std::atomic<bool> armed{false};       // a play is waiting for its first frame
std::atomic<bool> heard{false};       // ... and the callback found it
std::atomic<long> silentBlocks{0};    // blocks mixed with nothing in them
Clock::time_point heardAt;            // the callback's return, that block
int heardFrame = 0;                   // the frame's place in the block

void SDLCALL Pull(std::int16_t* stereo, int frames) {
  sound::MixAudio(stereo, frames);
  int first = -1;
  for (int i = 0; i < frames; ++i) {
    if (stereo[2 * i] != 0 || stereo[2 * i + 1] != 0) {
      first = i;
      break;
    }
  }
  if (first < 0) silentBlocks.fetch_add(1);
  if (first >= 0 && armed.load()) {
    heardFrame = first;
    heardAt = Clock::now();  // as good as the return: nothing follows
    armed.store(false);
    heard.store(true);
  }
}

double Percentile(std::vector<double> v, double p) {
  std::sort(v.begin(), v.end());
  const std::size_t i = std::min(v.size() - 1, static_cast<std::size_t>(p * (v.size() - 1) + 0.5));
  return v[i];
}

}  // namespace

int main(int argc, char** argv) {
  const int plays = argc > 1 ? std::atoi(argv[1]) : 200;
  ResetWaveTable();
  if (!platform::OpenAudioDevice(Pull)) {
    std::fprintf(stderr, "no sound device (SDL: %s)\n", SDL_GetError());
    return 1;
  }
  SoundEnabled = 1;
  const int wave = LoadWave("Wav\\Shot.wav", 1);
  if (!WaveTable[wave].InUse) {  // the first wave is number 0
    std::fprintf(stderr, "Shot.wav did not load\n");
    return 1;
  }
  const int deviceFrames = sdl::AudioDeviceFrames();
  std::mt19937 random(5);
  std::vector<double> total, toCallback;
  for (int i = 0; i < plays; ++i) {
    // A random moment in the device's cycle, with the output silent.
    const long silentBefore = silentBlocks.load();
    while (silentBlocks.load() < silentBefore + 2) std::this_thread::sleep_for(std::chrono::microseconds(200));
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
    heard.store(false);
    armed.store(true);
    const Clock::time_point playedAt = Clock::now();
    PlayWave(wave, 0);
    while (!heard.load()) std::this_thread::sleep_for(std::chrono::microseconds(100));
    const double callbackMs = std::chrono::duration<double, std::milli>(heardAt - playedAt).count();
    toCallback.push_back(callbackMs);
    total.push_back(callbackMs + (heardFrame + deviceFrames) * 1000.0 / platform::kAudioDeviceRate);
    WaveTable[wave].Buffers[0]->Stop();
  }
  std::printf("driver %s, device buffer %d frames (%.1f ms), %d plays\n", SDL_GetCurrentAudioDriver(), deviceFrames,
              deviceFrames * 1000.0 / platform::kAudioDeviceRate, plays);
  std::printf("to the callback's return: median %.1f ms, 99th percentile %.1f ms\n", Percentile(toCallback, 0.5),
              Percentile(toCallback, 0.99));
  std::printf("latency_median_ms %.1f\nlatency_p99_ms %.1f\n", Percentile(total, 0.5), Percentile(total, 0.99));
  ReleaseSound();
  return 0;
}
