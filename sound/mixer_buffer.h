// The inside of a mixer buffer, shared by the buffer operations and the
// mixing loop. Every field is guarded by the mixer's lock.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "sound/mixer.h"

namespace sound {

struct MixerBuffer final : SoundBuffer {
  WaveFormat format;
  std::uint32_t bytes = 0;           // size as created; a second's worth for a stream
  std::uint32_t frames = 0;          // whole frames of samples
  std::vector<std::int16_t> pcm;     // frames x channels, widened to 16 bits
  AudioStream* stream = nullptr;     // set for a stream buffer

  bool playing = false;
  std::uint64_t position = 0;        // source frames, 32.32 fixed point
  std::uint64_t step = 0;            // source frames per output frame, 32.32
  std::uint64_t streamFrames = 0;    // output frames pulled from the stream, mod kMixerRate

  std::uint32_t frequency = 0;
  int pan = DSBPAN_CENTER;
  int volume = DSBVOLUME_MAX;
  std::int32_t gainLeft = 65536;     // 16.16 fixed point
  std::int32_t gainRight = 65536;
};

// Follows the player's levels (platform::CurrentPlayerVolume): when they
// have changed, every buffer's gains anew. Called by the mixing loop with
// the lock held.
void FollowPlayerVolume();

// The attenuation in hundredths of a decibel of a level in percent: none at
// 100 or more, silence at 0 or less; between, the amplitude goes as the
// square of the level, so that 50 sounds about half as loud.
int LevelAttenuation(int percent);

// The mixer's lock, taken by every buffer operation, by the mixing loop and
// by AudioLock.
std::recursive_mutex& MixerMutex();

// Every live buffer, in no particular order (the sum does not depend on it);
// the list owns them.
std::vector<std::unique_ptr<MixerBuffer>>& MixerBuffers();

}  // namespace sound
