// Every version of the row kernels against the arithmetic written out
// plainly, over random rows of every length up to a few vector widths, at
// unaligned starts.
#include "graphics/pixel_rows.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

struct Level {
  PixelRowLevel level;
  const char* name;
};

const Level kLevels[] = {{PixelRowLevel::kPlain, "plain"},
                         {PixelRowLevel::kSse2, "sse2"},
                         {PixelRowLevel::kAvx2, "avx2"}};

// Random rows: a quarter of the source pixels 0 (or the key), the rest any
// value, both rows a little longer than what is drawn.
struct Rows {
  std::vector<std::uint16_t> source, dest;
  Rows(std::mt19937& random, std::uint16_t transparent) : source(200), dest(200) {
    for (auto& p : source) p = random() % 4 == 0 ? transparent : static_cast<std::uint16_t>(random());
    for (auto& p : dest) p = static_cast<std::uint16_t>(random());
  }
};

// Draws every length from 0 to 140 at starts 0..3 and checks every pixel of
// the row, the ones past the end included.
template <typename Run, typename Want>
void CheckRows(const std::string& what, std::uint16_t transparent, Run run, Want want) {
  std::mt19937 random(std::hash<std::string>{}(what));
  for (long n = 0; n <= 140; ++n) {
    const long start = n % 4;
    Rows rows(random, transparent);
    std::vector<std::uint16_t> expected = rows.dest;
    for (long i = 0; i < n; ++i) expected[start + i] = want(rows.source[start + i], rows.dest[start + i]);
    run(rows.source.data() + start, rows.dest.data() + start, n);
    for (std::size_t i = 0; i < expected.size(); ++i) {
      ASSERT_EQ(rows.dest[i], expected[i])
          << what << ", length " << n << ", pixel " << i << std::hex << ", source " << rows.source[i];
    }
  }
}

// Runs check(kernels) once for every version this processor has, then goes
// back to the best.
template <typename Check>
void ForEachLevel(Check check) {
  for (const Level& level : kLevels) {
    if (!SelectPixelRows(level.level)) continue;
    SCOPED_TRACE(level.name);
    check(PixelRows());
  }
  SelectPixelRows(BestPixelRowLevel());
}

TEST(PixelRowsTest, KeyedCopyAndHalf) {
  ForEachLevel([](const PixelRowKernels& k) {
    for (std::uint16_t key : {0x0420, 0x0000, 0xFFFF}) {
      CheckRows(
          "keyed " + std::to_string(key), key, [&](auto s, auto d, long n) { k.keyed(s, d, n, key); },
          [&](std::uint16_t s, std::uint16_t d) { return s == key ? d : s; });
    }
    for (std::uint16_t mask : {0x7BEF, 0x3DEF}) {
      CheckRows(
          "half " + std::to_string(mask), 0, [&](auto s, auto d, long n) { k.half(s, d, n, mask); },
          [&](std::uint16_t s, std::uint16_t d) {
            return s == 0 ? d : static_cast<std::uint16_t>(((s >> 1) & mask) + ((d >> 1) & mask));
          });
    }
  });
}

TEST(PixelRowsLevels, TheBestIsInUseAndPlainIsAlwaysThere) {
  EXPECT_TRUE(SelectPixelRows(PixelRowLevel::kPlain));
  EXPECT_TRUE(SelectPixelRows(BestPixelRowLevel()));
}

}  // namespace
