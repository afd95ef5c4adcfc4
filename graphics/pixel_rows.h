// The inner loops of the colour-keyed blit and the pixel effects, one row at
// a time, in versions for the processor's vector units. Every version gives
// exactly the bits of the plain per-pixel arithmetic, only several pixels at
// once. Which version runs is chosen once, by what the processor supports.
#pragma once

#include <cstdint>

// d[i] = s[i] wherever s[i] is not the key.
using KeyedRowFn = void (*)(const std::uint16_t* s, std::uint16_t* d, long n, std::uint16_t key);
// d[i] = ((s[i] >> 1) & mask) + ((d[i] >> 1) & mask) wherever s[i] is not 0.
using HalfRowFn = void (*)(const std::uint16_t* s, std::uint16_t* d, long n, std::uint16_t mask);

struct PixelRowKernels {
  KeyedRowFn keyed;
  HalfRowFn half;
};

// The kernels in use.
const PixelRowKernels& PixelRows();

// The versions there are, plainest first. Selecting one the processor lacks
// fails and changes nothing; the tests run each in turn.
enum class PixelRowLevel { kPlain, kSse2, kAvx2 };
bool SelectPixelRows(PixelRowLevel level);
// The best the processor supports (what PixelRows() starts with).
PixelRowLevel BestPixelRowLevel();
