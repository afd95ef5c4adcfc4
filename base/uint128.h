// Unsigned 128-bit arithmetic in standard C++, for exact products of 64-bit
// numbers (timings in samples, ticks and microseconds): two 64-bit halves.
// Every operation is modulo 2^128.
#pragma once

#include <cstdint>

struct Uint128 {
  std::uint64_t high = 0;
  std::uint64_t low = 0;
};

Uint128 Multiply(std::uint64_t a, std::uint64_t b);
Uint128 Multiply(Uint128 a, std::uint64_t b);
Uint128 Add(Uint128 a, Uint128 b);
// The quotient a / d, rounded down; d must not be 0.
Uint128 Divide(Uint128 a, std::uint64_t d);
