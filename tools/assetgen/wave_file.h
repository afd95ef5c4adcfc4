// RIFF WAVE files in the canonical layout: a 16-byte "fmt " chunk first and
// the "data" chunk straight after it, so the format sits at byte 20, the
// sample byte count at byte 40 and the samples from byte 44 (the layout the
// game's wave resources are read by).
#pragma once

#include <vector>

#include "bytes.h"

namespace assetgen {

constexpr int kSampleRate = 44100;

// Mono 16-bit PCM from samples in -1..1 (rounded; anything outside is a bug
// in the sound and stops the generator).
Bytes EncodeWave(const std::vector<double>& samples, int sampleRate);

}  // namespace assetgen
