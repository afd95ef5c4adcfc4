// The mixing loop: every playing buffer resampled to the output rate, scaled
// by its gains and summed with saturation.
#include "sound/mixer.h"

#include <algorithm>

#include "sound/mixer_buffer.h"

namespace sound {
namespace {

// Frames mixed at a time; bounds the scratch space on the stack.
constexpr int kChunkFrames = 256;

// Adds a sample buffer's next `frames` output frames into `sum`. Linear
// interpolation between source frames, the position in 32.32 fixed point,
// so the result is the same on every machine. At its end the buffer stops
// and goes back to its start.
void MixSamples(MixerBuffer* b, std::int64_t* sum, int frames) {
  const int channels = b->format.channels;
  const std::int16_t* pcm = b->pcm.data();
  for (int i = 0; i < frames; ++i) {
    const std::uint64_t index = b->position >> 32;
    if (index >= b->frames) {
      b->playing = false;
      b->position = 0;
      return;
    }
    const std::uint64_t next = index + 1 < b->frames ? index + 1 : index;
    const std::int64_t fraction = static_cast<std::int64_t>((b->position >> 16) & 0xFFFF);
    std::int64_t left = pcm[index * channels];
    left += ((pcm[next * channels] - left) * fraction) >> 16;
    std::int64_t right = left;
    if (channels == 2) {
      right = pcm[index * 2 + 1];
      right += ((pcm[next * 2 + 1] - right) * fraction) >> 16;
    }
    sum[2 * i] += (left * b->gainLeft) >> 16;
    sum[2 * i + 1] += (right * b->gainRight) >> 16;
    b->position += b->step;
  }
}

void MixStream(MixerBuffer* b, std::int64_t* sum, int frames) {
  std::int16_t pulled[2 * kChunkFrames];
  std::fill(pulled, pulled + 2 * frames, 0);
  b->stream->Render(pulled, frames);
  for (int i = 0; i < frames; ++i) {
    sum[2 * i] += (static_cast<std::int64_t>(pulled[2 * i]) * b->gainLeft) >> 16;
    sum[2 * i + 1] += (static_cast<std::int64_t>(pulled[2 * i + 1]) * b->gainRight) >> 16;
  }
  b->streamFrames = (b->streamFrames + frames) % kMixerRate;
}

// A sample buffer moved on by `frames` output frames without mixing: where
// MixSamples would have stopped it, it stops.
void SkipSamples(MixerBuffer* b, std::uint64_t frames) {
  // In 32.32 fixed point the end of a buffer of up to 2^32 - 1 frames
  // still fits 64 bits.
  const std::uint64_t end = std::uint64_t(b->frames) << 32;
  // The output frame whose check finds the position past the last frame.
  const std::uint64_t left = end > b->position ? end - b->position : 0;
  const std::uint64_t stopAt = left / b->step + (left % b->step != 0 ? 1 : 0);
  if (stopAt < frames) {
    b->playing = false;
    b->position = 0;
  } else {
    b->position += frames * b->step;
  }
}

void SkipStream(MixerBuffer* b, std::uint64_t frames) {
  b->stream->Skip(frames);
  b->streamFrames = (b->streamFrames + frames) % kMixerRate;
}

std::int16_t Saturate(std::int64_t value) {
  return static_cast<std::int16_t>(std::clamp<std::int64_t>(value, -32768, 32767));
}

}  // namespace

std::recursive_mutex& MixerMutex() {
  static std::recursive_mutex mutex;
  return mutex;
}

std::vector<std::unique_ptr<MixerBuffer>>& MixerBuffers() {
  static std::vector<std::unique_ptr<MixerBuffer>> buffers;
  return buffers;
}

void AudioStream::Skip(std::uint64_t frames) {
  std::int16_t scratch[2 * kChunkFrames];
  while (frames > 0) {
    const int n = static_cast<int>(std::min<std::uint64_t>(frames, kChunkFrames));
    Render(scratch, n);
    frames -= std::uint64_t(n);
  }
}

void MixAudio(std::int16_t* stereo, int frames) {
  std::lock_guard<std::recursive_mutex> guard(MixerMutex());
  FollowPlayerVolume();
  if (!stereo) {
    // Each buffer moves on alone, so the whole stretch at once is the same
    // as chunk by chunk.
    if (frames <= 0) return;
    for (const auto& b : MixerBuffers()) {
      if (!b->playing) continue;
      if (b->stream) {
        SkipStream(b.get(), std::uint64_t(frames));
      } else {
        SkipSamples(b.get(), std::uint64_t(frames));
      }
    }
    return;
  }
  std::int64_t sum[2 * kChunkFrames];
  while (frames > 0) {
    const int n = std::min(frames, kChunkFrames);
    std::fill(sum, sum + 2 * n, 0);
    for (const auto& b : MixerBuffers()) {
      if (!b->playing) continue;
      if (b->stream) {
        MixStream(b.get(), sum, n);
      } else {
        MixSamples(b.get(), sum, n);
      }
    }
    for (int i = 0; i < 2 * n; ++i) stereo[i] = Saturate(sum[i]);
    stereo += 2 * n;
    frames -= n;
  }
}

WaveFormat MixerFormat() {
  WaveFormat format;
  format.formatTag = WAVE_FORMAT_PCM;
  format.channels = platform::kAudioDeviceChannels;
  format.samplesPerSec = kMixerRate;
  format.bitsPerSample = platform::kAudioDeviceBits;
  format.blockAlign = platform::kAudioDeviceFrameBytes;
  format.avgBytesPerSec = kMixerRate * platform::kAudioDeviceFrameBytes;
  return format;
}

AudioLock::AudioLock() { MixerMutex().lock(); }
AudioLock::~AudioLock() { MixerMutex().unlock(); }

}  // namespace sound
