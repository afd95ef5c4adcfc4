// Sound buffers: creation, play and stop, position, frequency, pan, volume.
#include <algorithm>
#include <cmath>

#include "sound/mixer_buffer.h"

#include "platform/player_volume.h"

namespace sound {
namespace {

using Guard = std::lock_guard<std::recursive_mutex>;

// The downcast holds because both create functions build a MixerBuffer and nothing else; a
// SoundBuffer cannot be made alone, its constructor being protected.
MixerBuffer* Inside(SoundBuffer* buffer) { return static_cast<MixerBuffer*>(buffer); }
const MixerBuffer* Inside(const SoundBuffer* buffer) { return static_cast<const MixerBuffer*>(buffer); }

// Later arithmetic leans on these checks: a nonzero blockAlign is divided by, and a rate of at
// least DSBFREQUENCY_MIN keeps the step that SkipSamples divides by above zero. avgBytesPerSec is
// not looked at.
bool Playable(const WaveFormat& format) {
  if (format.formatTag != WAVE_FORMAT_PCM) return false;
  if (format.channels != 1 && format.channels != 2) return false;
  if (format.bitsPerSample != 8 && format.bitsPerSample != 16) return false;
  if (format.blockAlign != format.channels * (format.bitsPerSample / 8)) return false;
  return format.samplesPerSec >= DSBFREQUENCY_MIN && format.samplesPerSec <= DSBFREQUENCY_MAX;
}

// An attenuation in hundredths of a decibel as a 16.16 gain. Full level and
// silence are exact so that untouched buffers pass their samples unchanged.
std::int32_t Gain(int hundredths) {
  if (hundredths >= 0) return 65536;
  if (hundredths <= DSBVOLUME_MIN) return 0;
  // 2000 hundredths are a factor of ten in amplitude, so -600 gives 65536 * 10^-0.3, or 32846,
  // about half.
  return static_cast<std::int32_t>(std::lround(65536.0 * std::pow(10.0, hundredths / 2000.0)));
}

// The player's levels as the gains were last made with; guarded by the
// mixer's lock.
platform::PlayerVolume Levels;

// Needs the mixer's lock, and must run again whenever volume, pan or Levels changes, since the
// mixing loop reads only the finished gains.
void UpdateGains(MixerBuffer* b) {
  // The music is the stream buffers, the effects the sample buffers.
  const int player = LevelAttenuation(b->stream ? Levels.music : Levels.effects);
  // Adding attenuations multiplies the amplitudes. With volume -600, pan 1000 and the player at
  // 100 percent, the left side gets Gain(-1600) and the right Gain(-600).
  const int volume = std::max(b->volume + player, DSBVOLUME_MIN);
  b->gainLeft = Gain(volume - std::max(b->pan, 0));
  b->gainRight = Gain(volume - std::max(-b->pan, 0));
}

void UpdateStep(MixerBuffer* b) {
  // Widened before the shift, which would otherwise lose the whole rate. A frequency of half
  // kMixerRate gives 2^31, half a source frame per output frame.
  b->step = (static_cast<std::uint64_t>(b->frequency) << 32) / kMixerRate;
}

// Hands the buffer to the mixer's list, which owns it until Release.
SoundBuffer* Register(std::unique_ptr<MixerBuffer> b) {
  b->frequency = b->format.samplesPerSec;
  UpdateStep(b.get());
  MixerBuffer* buffer = b.get();
  Guard guard(MixerMutex());
  // Done under the lock because it reads Levels, and before the buffer is listed, so that its
  // first mix already has the right gains.
  UpdateGains(buffer);
  MixerBuffers().push_back(std::move(b));
  return buffer;
}

}  // namespace

int LevelAttenuation(int percent) {
  if (percent >= 100) return 0;
  if (percent <= 0) return DSBVOLUME_MIN;
  // 4000 rather than 2000 squares the level: 50 percent gives -1204, an amplitude of one quarter.
  return std::max(static_cast<int>(std::lround(4000.0 * std::log10(percent / 100.0))), DSBVOLUME_MIN);
}

void FollowPlayerVolume() {
  const platform::PlayerVolume now = platform::CurrentPlayerVolume();
  // MixAudio comes here on every call, so unchanged levels must cost little.
  if (now.effects == Levels.effects && now.music == Levels.music) return;
  Levels = now;
  for (const auto& b : MixerBuffers()) UpdateGains(b.get());
}

SoundBuffer* CreateSoundBuffer(const WaveFormat& format, const void* samples, std::uint32_t bytes) {
  if (!Playable(format) || !samples || bytes < DSBSIZE_MIN || bytes > DSBSIZE_MAX) return nullptr;
  auto b = std::make_unique<MixerBuffer>();
  b->format = format;
  b->bytes = bytes;
  // Rounds down: 10 bytes of 4-byte frames make 2 frames, while bytes stays 10.
  b->frames = bytes / format.blockAlign;
  const std::size_t count = static_cast<std::size_t>(b->frames) * format.channels;
  b->pcm.resize(count);
  const auto* in = static_cast<const std::uint8_t*>(samples);
  if (format.bitsPerSample == 8) {
    // Unsigned 8-bit samples centre on 128: 0 becomes -32768, 128 becomes 0 and 255 becomes 32512.
    for (std::size_t i = 0; i < count; ++i) b->pcm[i] = static_cast<std::int16_t>((in[i] - 128) * 256);
  } else {
    for (std::size_t i = 0; i < count; ++i) {
      // Joined low byte first, so neither the host's byte order nor the alignment of the input
      // matters.
      b->pcm[i] = static_cast<std::int16_t>(static_cast<std::uint16_t>(in[2 * i] | in[2 * i + 1] << 8));
    }
  }
  return Register(std::move(b));
}

SoundBuffer* CreateStreamBuffer(const WaveFormat& format, AudioStream* stream) {
  if (!Playable(format) || !stream) return nullptr;
  auto b = std::make_unique<MixerBuffer>();
  b->format = format;
  // frames and pcm stay empty here; the mixer tests stream before it would touch them.
  b->bytes = format.samplesPerSec * format.blockAlign;
  b->stream = stream;
  return Register(std::move(b));
}

void SoundBuffer::Play() {
  Guard guard(MixerMutex());
  Inside(this)->playing = true;
}

void SoundBuffer::Stop() {
  Guard guard(MixerMutex());
  Inside(this)->playing = false;
}

bool SoundBuffer::IsPlaying() const {
  Guard guard(MixerMutex());
  return Inside(this)->playing;
}

void SoundBuffer::SetCurrentPosition(std::uint32_t bytes) {
  Guard guard(MixerMutex());
  MixerBuffer* b = Inside(this);
  if (b->stream || bytes >= b->bytes) return;
  // Rounds down to a whole frame and clears the fraction: byte 7 of 4-byte frames lands on frame
  // 1.
  b->position = static_cast<std::uint64_t>(bytes / b->format.blockAlign) << 32;
}

std::uint32_t SoundBuffer::GetCurrentPosition() const {
  Guard guard(MixerMutex());
  const MixerBuffer* b = Inside(this);
  if (b->stream) {
    // streamFrames wraps at kMixerRate, so the result stays below one second of the format.
    const std::uint64_t sourceFrames = b->streamFrames * b->format.samplesPerSec / kMixerRate;
    return static_cast<std::uint32_t>(sourceFrames * b->format.blockAlign);
  }
  return static_cast<std::uint32_t>(b->position >> 32) * b->format.blockAlign;
}

void SoundBuffer::SetFrequency(std::uint32_t hz) {
  Guard guard(MixerMutex());
  MixerBuffer* b = Inside(this);
  // Replaced before the range check, which the format's own rate passes because Playable tested
  // it.
  if (hz == 0) hz = b->format.samplesPerSec;
  if (hz < DSBFREQUENCY_MIN || hz > DSBFREQUENCY_MAX) return;
  b->frequency = hz;
  UpdateStep(b);
}

std::uint32_t SoundBuffer::GetFrequency() const {
  Guard guard(MixerMutex());
  return Inside(this)->frequency;
}

void SoundBuffer::SetPan(int pan) {
  Guard guard(MixerMutex());
  if (pan < DSBPAN_LEFT || pan > DSBPAN_RIGHT) return;
  Inside(this)->pan = pan;
  UpdateGains(Inside(this));
}

int SoundBuffer::GetPan() const {
  Guard guard(MixerMutex());
  return Inside(this)->pan;
}

void SoundBuffer::SetVolume(int volume) {
  Guard guard(MixerMutex());
  if (volume < DSBVOLUME_MIN || volume > DSBVOLUME_MAX) return;
  Inside(this)->volume = volume;
  UpdateGains(Inside(this));
}

int SoundBuffer::GetVolume() const {
  Guard guard(MixerMutex());
  return Inside(this)->volume;
}

void SoundBuffer::Release() {
  MixerBuffer* b = Inside(this);
  // Declared outside the inner block so that it outlives the guard. A pointer not in the list
  // leaves it empty, and nothing is freed.
  std::unique_ptr<MixerBuffer> owned;
  {
    Guard guard(MixerMutex());
    auto& all = MixerBuffers();
    auto it = std::find_if(all.begin(), all.end(), [b](const auto& p) { return p.get() == b; });
    if (it != all.end()) {
      owned = std::move(*it);
      *it = std::move(all.back());
      all.pop_back();
    }
  }
  // Freed outside the lock, so the audio thread never waits for it.
}

}  // namespace sound
