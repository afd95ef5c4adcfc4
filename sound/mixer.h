// The mixer: the game's sound buffers summed into the output device's
// stream.
//
// Sound buffers hold their own copy of PCM samples (8-bit unsigned or 16-bit
// signed, mono or stereo, any rate) and play once from their current position,
// each with its own frequency, pan and volume. A stream buffer pulls its
// samples from an AudioStream (the music synthesizer) for as long as it plays.
// The mixer resamples every playing buffer to kMixerRate, sums them with
// saturation and hands the result to the device: the audio thread on a real
// machine, the virtual clock in a scripted run.
//
// Every operation here is safe against the audio thread; the game calls them
// from its one thread. Buffers can be made without an open device (they are
// then mixed into nothing).
#pragma once

#include <cstdint>

#include "platform/audio_device.h"

namespace sound {

// The mixer's output: frames per second of interleaved 16-bit stereo, the
// output device's own rate.
constexpr int kMixerRate = platform::kAudioDeviceRate;

// Format tag of plain PCM samples.
constexpr std::uint16_t WAVE_FORMAT_PCM = 1;

// Volume and pan, in hundredths of a decibel. A volume attenuates both sides;
// a pan attenuates the side opposite to it by its magnitude.
constexpr int DSBVOLUME_MAX = 0;
constexpr int DSBVOLUME_MIN = -10000;  // silent
constexpr int DSBPAN_LEFT = -10000;
constexpr int DSBPAN_CENTER = 0;
constexpr int DSBPAN_RIGHT = 10000;

// Frequencies a buffer can be set to, in Hz.
constexpr std::uint32_t DSBFREQUENCY_MIN = 100;
constexpr std::uint32_t DSBFREQUENCY_MAX = 200000;

// Smallest and largest sample buffer, in bytes.
constexpr std::uint32_t DSBSIZE_MIN = 4;
constexpr std::uint32_t DSBSIZE_MAX = 0x0FFFFFFF;

// The first 16 bytes of a wave format block, decoded.
struct WaveFormat {
  std::uint16_t formatTag = 0;
  std::uint16_t channels = 0;
  std::uint32_t samplesPerSec = 0;
  std::uint32_t avgBytesPerSec = 0;
  std::uint16_t blockAlign = 0;
  std::uint16_t bitsPerSample = 0;
};

// The mixer's own format: 16-bit stereo PCM at kMixerRate.
WaveFormat MixerFormat();

// One buffer of the mixer. Made by CreateSoundBuffer or CreateStreamBuffer,
// given back with Release (never deleted).
class SoundBuffer {
 public:
  // Starts playing from the current position, once to the end (a stream
  // buffer: until stopped). Nothing changes for a buffer already playing.
  void Play();
  // Stops at once; the position stays where it was.
  void Stop();
  bool IsPlaying() const;

  // The play position in bytes of the buffer's format; a position at or past
  // the end is refused. A buffer that has played to its end is back at 0.
  void SetCurrentPosition(std::uint32_t bytes);
  std::uint32_t GetCurrentPosition() const;

  // Playback rate in Hz, DSBFREQUENCY_MIN to DSBFREQUENCY_MAX; 0 restores the
  // format's own rate; other values are refused. A stream buffer keeps the
  // value but always plays at its format's rate.
  void SetFrequency(std::uint32_t hz);
  std::uint32_t GetFrequency() const;

  // DSBPAN_LEFT to DSBPAN_RIGHT; values outside are refused.
  void SetPan(int pan);
  int GetPan() const;

  // DSBVOLUME_MIN to DSBVOLUME_MAX; values outside are refused.
  void SetVolume(int volume);
  int GetVolume() const;

  // Stops the buffer and frees it; the pointer is invalid afterwards.
  void Release();

 protected:
  SoundBuffer() = default;
  ~SoundBuffer() = default;
};

// A buffer holding a copy of `bytes` bytes of samples. Null when the format
// cannot be played (not PCM, not 8 or 16 bits, not mono or stereo, a block
// alignment that does not match, a rate outside the frequency range) or the
// size is outside DSBSIZE_MIN..DSBSIZE_MAX; samples past the last whole frame
// are kept but never heard.
SoundBuffer* CreateSoundBuffer(const WaveFormat& format, const void* samples, std::uint32_t bytes);

// The source of a stream buffer.
class AudioStream {
 public:
  virtual ~AudioStream() = default;
  // Fills `frames` interleaved stereo frames at kMixerRate. Called with the
  // mixer's lock held: on the audio thread on a real machine, during a clock
  // advance in a scripted run.
  virtual void Render(std::int16_t* stereo, int frames) = 0;
  // Moves on by `frames` that nobody hears, with every effect of Render but
  // the samples (its notifications, its end). This one renders and drops.
  virtual void Skip(std::uint64_t frames);
};

// A buffer that, while playing, pulls from `stream` (which must outlive the
// buffer) and mixes it with the buffer's volume and pan. `format` describes
// it to GetFrequency and GetCurrentPosition (which counts bytes of that
// format round a buffer of one second); it is checked as for
// CreateSoundBuffer. Null when refused.
SoundBuffer* CreateStreamBuffer(const WaveFormat& format, AudioStream* stream);

// Holds the mixer's lock for its lifetime, so the audio thread renders
// nothing meanwhile. Taken by the game around calls into a synthesizer that
// an AudioStream reads; may be taken again by the same thread.
class AudioLock {
 public:
  AudioLock();
  ~AudioLock();
  AudioLock(const AudioLock&) = delete;
  AudioLock& operator=(const AudioLock&) = delete;
};

// Renders the next `frames` interleaved stereo frames at kMixerRate of
// everything playing into `stereo`, moving every playing buffer on. Silence
// when nothing plays. Takes the mixer's lock. The output device pulls
// through it. With `stereo` null, every buffer moves on exactly as far and
// stops where it would, but nothing is mixed (see platform::AudioPull).
void MixAudio(std::int16_t* stereo, int frames);

}  // namespace sound
