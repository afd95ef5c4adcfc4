// The mixer as the device drivers see it.
#pragma once

#include <cstdint>

namespace platform {

// Renders the next `frames` interleaved stereo frames at kMixerRate of
// everything playing into `stereo`, moving every playing buffer on. Silence
// when nothing plays. Takes the mixer's lock.
void MixAudio(std::int16_t* stereo, int frames);

}  // namespace platform
