// Reading RIFF WAVE files.
#pragma once

#include <cstdint>
#include <vector>

#include "sound/mixer.h"

// Size of the fixed part of a format block: the 16 bytes of the "fmt " chunk
// and the count of extra bytes.
constexpr std::uint32_t kWaveFormatBlockSize = 18;

// Reads the wave file at `path`. On success returns true with `format` holding
// the format block (the chunk's first 16 bytes, the extra count as a 16-bit
// little-endian value, 0 for PCM, then that many extra bytes), `data` the
// sample bytes of the "data" chunk and `size` their count. On any failure
// returns false with `size` 0 and both blocks empty.
bool ReadWaveFile(const char* path, std::uint32_t* size, std::vector<std::uint8_t>* format,
                  std::vector<std::uint8_t>* data);

// The format fields of the first 16 bytes of a format block.
sound::WaveFormat DecodeWaveFormat(const std::uint8_t* block);
