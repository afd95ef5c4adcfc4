#include "base/uint128.h"

Uint128 Multiply(std::uint64_t a, std::uint64_t b) {
  // Four products of 32-bit halves, each of which fits 64 bits.
  const std::uint64_t aLow = a & 0xFFFFFFFFu, aHigh = a >> 32;
  const std::uint64_t bLow = b & 0xFFFFFFFFu, bHigh = b >> 32;
  const std::uint64_t lowLow = aLow * bLow;
  const std::uint64_t lowHigh = aLow * bHigh;
  const std::uint64_t highLow = aHigh * bLow;
  const std::uint64_t highHigh = aHigh * bHigh;
  // The middle column with the carry out of the low one.
  const std::uint64_t middle = (lowLow >> 32) + (lowHigh & 0xFFFFFFFFu) + (highLow & 0xFFFFFFFFu);
  Uint128 product;
  product.low = (middle << 32) | (lowLow & 0xFFFFFFFFu);
  product.high = highHigh + (lowHigh >> 32) + (highLow >> 32) + (middle >> 32);
  return product;
}

Uint128 Multiply(Uint128 a, std::uint64_t b) {
  Uint128 product = Multiply(a.low, b);
  product.high += a.high * b;
  return product;
}

Uint128 Add(Uint128 a, Uint128 b) {
  Uint128 sum;
  sum.low = a.low + b.low;
  sum.high = a.high + b.high + (sum.low < a.low ? 1 : 0);
  return sum;
}

Uint128 Divide(Uint128 a, std::uint64_t d) {
  Uint128 quotient;
  quotient.high = a.high / d;
  // The rest, below d, shifted in with the low half one bit at a time.
  std::uint64_t rest = a.high % d;
  for (int bit = 63; bit >= 0; --bit) {
    const bool carry = (rest >> 63) != 0;
    rest = (rest << 1) | ((a.low >> bit) & 1u);
    if (carry || rest >= d) {
      rest -= d;
      quotient.low |= std::uint64_t(1) << bit;
    }
  }
  return quotient;
}
