// Waves carried as built-in resources.
#pragma once

#include <cstddef>
#include <cstdint>

#include "sound/mixer.h"

// A wave resource is a canonical wave file read at fixed offsets, not by its
// chunks: the format at 20, the sample byte count at 40, the samples from 44.
// False when the resource is too short for that header or for the samples it
// counts.
bool ReadWaveResource(const std::uint8_t* resource, std::size_t length, sound::WaveFormat* format,
                      const std::uint8_t** samples, std::uint32_t* size);
