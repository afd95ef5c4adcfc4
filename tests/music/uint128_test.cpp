// The 128-bit arithmetic of the music's timings, against the compiler's own
// 128-bit integers where the test's compiler has them.
#include "base/uint128.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

#ifdef __SIZEOF_INT128__
using Native = unsigned __int128;

// Joins the halves by value, high word shifted up 64 bits, so a failed comparison points at the
// arithmetic and not at how Uint128 is laid out.
Native ToNative(Uint128 x) { return (Native(x.high) << 64) | x.low; }

TEST(Uint128, MultipliesAddsAndDividesAsThe128BitIntegersDo) {
  // 0xFFFFFFFF and 0x100000000 sit on either side of the 32-bit boundary, where a carry between
  // partial products would go astray.
  const std::uint64_t values[] = {0,          1,          2,           3,          0xFFFFFFFFu,
                                  0x100000000u, 44100,      1000000,     32767000000u, 0x8000000000000000u,
                                  0xFFFFFFFFFFFFFFFFu, 0x123456789ABCDEF0u, 0xFEDCBA9876543210u};
  for (std::uint64_t a : values) {
    for (std::uint64_t b : values) {
      const Native product = Native(a) * b;
      EXPECT_EQ(ToNative(Multiply(a, b)), product) << a << " x " << b;
      for (std::uint64_t c : values) {
        const Uint128 wide = Multiply(a, b);
        // Three factors of 2^64 - 1 overflow 128 bits; the native product wraps modulo 2^128, and
        // Multiply must wrap the same way.
        EXPECT_EQ(ToNative(Multiply(wide, c)), product * c) << a << " x " << b << " x " << c;
        EXPECT_EQ(ToNative(Add(wide, Multiply(c, c))), product + Native(c) * c);
        if (c != 0) {
          EXPECT_EQ(ToNative(Divide(wide, c)), product / c) << a << " x " << b << " / " << c;
        }
      }
    }
  }
}
#endif

}  // namespace
