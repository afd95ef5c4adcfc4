// The sound device of a scripted run: present unless the script says
// `sound none`, fed by the virtual clock rather than by a thread.
#include "platform/headless/audio_out.h"
#include "platform/headless/host_files.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>

#include "platform/audio_device.h"
#include "platform/headless/output_failure.h"
#include "platform/headless/run_state.h"

namespace headless {
namespace {

constexpr int kChunkFrames = 1024;
constexpr std::uint32_t kHeaderBytes = 44;

bool started = false;       // from StartAudioOut to FinishAudioOut
bool listening = false;     // the clock and run-end listeners are in place
bool deviceOpen = false;
platform::AudioPull pull = nullptr;  // the game's mixer, while the device is open
std::uint64_t originMs = 0;        // virtual time of frame 0
std::uint64_t framesRendered = 0;
std::FILE* file = nullptr;
std::uint64_t dataBytes = 0;

[[noreturn]] void AudioFailed() { OutputFailed("the audio", CurrentOptions().audioPath); }

void PutU16(std::uint8_t* p, std::uint32_t v) {
  p[0] = static_cast<std::uint8_t>(v);
  p[1] = static_cast<std::uint8_t>(v >> 8);
}

void PutU32(std::uint8_t* p, std::uint32_t v) {
  PutU16(p, v & 0xFFFF);
  PutU16(p + 2, v >> 16);
}

void WriteHeader() {
  const std::uint32_t data = static_cast<std::uint32_t>(std::min<std::uint64_t>(dataBytes, 0xFFFFFFFFu - 36));
  std::uint8_t h[kHeaderBytes];
  std::copy_n("RIFF", 4, h);
  PutU32(h + 4, 36 + data);
  std::copy_n("WAVEfmt ", 8, h + 8);
  PutU32(h + 16, 16);
  PutU16(h + 20, 1);  // PCM
  PutU16(h + 22, platform::kAudioDeviceChannels);
  PutU32(h + 24, platform::kAudioDeviceRate);
  PutU32(h + 28, platform::kAudioDeviceRate * platform::kAudioDeviceFrameBytes);
  PutU16(h + 32, platform::kAudioDeviceFrameBytes);
  PutU16(h + 34, platform::kAudioDeviceBits);
  std::copy_n("data", 4, h + 36);
  PutU32(h + 40, data);
  errno = 0;
  if (std::fseek(file, 0, SEEK_SET) != 0 || std::fwrite(h, 1, kHeaderBytes, file) != kHeaderBytes ||
      std::fseek(file, 0, SEEK_END) != 0)
    AudioFailed();
}

// Renders the frames owed up to virtual time `nowMs`: d ms are d x 44.1
// frames, the fraction carried into the next advance.
void RenderUpTo(std::uint64_t nowMs) {
  const std::uint64_t target = (nowMs - originMs) * platform::kAudioDeviceRate / 1000;
  if (!file) {
    // Nothing records the audio: the mixer moves on without making samples,
    // so a long wait costs no more than a short one.
    while (framesRendered < target) {
      const int n = static_cast<int>(std::min<std::uint64_t>(target - framesRendered, 0x7FFFFFFF));
      if (deviceOpen) pull(nullptr, n);
      framesRendered += std::uint64_t(n);
    }
    return;
  }
  std::int16_t frames[2 * kChunkFrames];
  std::uint8_t bytes[platform::kAudioDeviceFrameBytes * kChunkFrames];
  while (framesRendered < target) {
    const int n = static_cast<int>(std::min<std::uint64_t>(target - framesRendered, kChunkFrames));
    if (deviceOpen) {
      pull(frames, n);
    } else {
      std::fill(frames, frames + 2 * n, 0);
    }
    framesRendered += n;
    if (!file) continue;
    for (int i = 0; i < 2 * n; ++i) PutU16(bytes + 2 * i, static_cast<std::uint16_t>(frames[i]));
    const std::size_t size = platform::kAudioDeviceFrameBytes * static_cast<std::size_t>(n);
    errno = 0;
    if (std::fwrite(bytes, 1, size, file) != size) AudioFailed();
    dataBytes += size;
  }
}

}  // namespace

void StartAudioOut() {
  if (started) return;
  started = true;
  originMs = Now();
  framesRendered = 0;
  dataBytes = 0;
  const std::string& path = CurrentOptions().audioPath;
  if (!path.empty()) {
    errno = 0;
    file = OpenHostFile(path, "wb");
    if (!file) AudioFailed();
    WriteHeader();
  }
  if (!listening) {
    listening = true;
    AddClockListener([](std::uint64_t, std::uint64_t toMs) {
      if (started) RenderUpTo(toMs);
    });
    AddRunEndListener(FinishAudioOut);
  }
}

void FinishAudioOut() {
  if (!started) return;
  RenderUpTo(Now());
  started = false;
  if (!file) return;
  WriteHeader();
  std::FILE* done = file;
  file = nullptr;
  errno = 0;
  if (std::fclose(done) != 0) AudioFailed();
}

}  // namespace headless

namespace platform {

bool OpenAudioDevice(AudioPull pull) {
  headless::StartAudioOut();
  if (!headless::CurrentScript().soundOn || !pull) return false;
  headless::pull = pull;
  headless::deviceOpen = true;
  return true;
}

void CloseAudioDevice() {
  if (headless::started) headless::RenderUpTo(headless::Now());
  headless::deviceOpen = false;
}

}  // namespace platform
