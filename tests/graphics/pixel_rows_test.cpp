// Every version of the row kernels against the arithmetic written out
// plainly, over random rows of every length up to a few vector widths, at
// unaligned starts, for the weights the game uses and for awkward ones.
#include "graphics/pixel_rows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "row_levels.h"

namespace {

const FieldLayout k565{{11, 5, 0}, {31, 63, 31}};
const FieldLayout k555{{10, 5, 0}, {31, 31, 31}};
const FieldLayout kOdd{{9, 3, 0}, {127, 63, 7}};  // no real format: wider fields, no tables

std::int32_t Trunc(double v) {
  if (!(v > -2147483649.0 && v < 2147483648.0)) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(v);
}

std::uint16_t Alpha(const FieldLayout& f, std::uint16_t s, std::uint16_t d, double dw, double sw) {
  if (s == 0) return d;
  std::uint32_t out = 0;
  for (int k = 0; k < 3; ++k) {
    const double sf = (s >> f.shift[k]) & f.max[k], df = (d >> f.shift[k]) & f.max[k];
    out |= static_cast<std::uint32_t>(Trunc(df * dw + sf * sw)) << f.shift[k];
  }
  return static_cast<std::uint16_t>(out);
}

std::uint16_t Bright(const FieldLayout& f, std::uint16_t s, std::uint16_t d, double factor) {
  if (s == 0) return d;
  std::uint32_t out = 0;
  for (int k = 0; k < 3; ++k) {
    const double sf = (s >> f.shift[k]) & f.max[k];
    out |= static_cast<std::uint32_t>(Trunc(sf * factor)) << f.shift[k];
  }
  return static_cast<std::uint16_t>(out);
}

// Random rows: a quarter of the source pixels 0 (or the key), the rest any
// value, both rows a little longer than what is drawn.
struct Rows {
  std::vector<std::uint16_t> source, dest;
  Rows(std::mt19937& random, std::uint16_t transparent) : source(200), dest(200) {
    for (auto& p : source) p = random() % 4 == 0 ? transparent : static_cast<std::uint16_t>(random());
    for (auto& p : dest) p = static_cast<std::uint16_t>(random());
  }
};

// Every length up to 40, and those either side of the vector widths up to
// 140, at starts 0..3; every pixel of the row is checked, the ones past the
// end included.
template <typename Run, typename Want>
void CheckRows(const std::string& what, std::uint16_t transparent, Run run, Want want) {
  std::mt19937 random(std::hash<std::string>{}(what));
  std::vector<long> lengths;
  for (long n = 0; n <= 40; ++n) lengths.push_back(n);
  for (long n : {63, 64, 65, 95, 96, 97, 127, 128, 129, 140}) lengths.push_back(n);
  for (long n : lengths) {
    const long start = n % 4;
    Rows rows(random, transparent);
    std::vector<std::uint16_t> expected = rows.dest;
    for (long i = 0; i < n; ++i) expected[start + i] = want(rows.source[start + i], rows.dest[start + i]);
    run(rows.source.data() + start, rows.dest.data() + start, n);
    if (rows.dest == expected) continue;
    std::size_t i = 0;
    while (rows.dest[i] == expected[i]) ++i;
    FAIL() << what << ", length " << n << ", pixel " << i << std::hex << ": source " << rows.source[i] << ", got "
           << rows.dest[i] << ", want " << expected[i];
  }
}

// Each test runs once for every level, on the kernels of that level; a level
// the processor lacks is skipped.
class PixelRowsTest : public ::testing::TestWithParam<RowLevel> {
 protected:
  void SetUp() override { KESTRAVO_USE_ROW_LEVEL(GetParam()); }
  void TearDown() override { SelectPixelRows(BestPixelRowLevel()); }
};

// The mixes have vector versions from SSE2 up; the plain level leaves them
// to the effects' own tables (EffectSweepTest).
class PixelRowMixTest : public PixelRowsTest {};
const RowLevel kMixLevels[] = {
    {PixelRowLevel::kSse2, "sse2"}, {PixelRowLevel::kAvx2, "avx2"}, {PixelRowLevel::kAvx512, "avx512"}};

TEST_P(PixelRowsTest, KeyedCopyAndHalf) {
  const PixelRowKernels& k = PixelRows();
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
}

// The alphas the scenes step through (0.5 up by 0.005, 1.0 down by 0.01,
// accumulated in float as they do; every third of them), a spread of
// others, and edges.
std::vector<float> Alphas() {
  std::vector<float> out;
  int k = 0;
  for (float a = 0.5f; a < 1.0; a += 0.005)
    if (k++ % 3 == 0) out.push_back(a);
  for (float a = 1.0f; a > 0.0; a -= 0.01)
    if (k++ % 3 == 0) out.push_back(a);
  std::mt19937 random(7);
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  for (int i = 0; i < 20; ++i) out.push_back(unit(random));
  const float edges[] = {0.0f,
                         1.0f,
                         0.5f,
                         1.0f / 3,
                         0x1p-23f,
                         0x1p-24f,
                         0x1.fffffep-20f,  // as many bits as a weight can have below 1
                         0x1.000002p-10f,
                         1e-30f,
                         1.0f - 0x1p-24f,
                         -0.25f,
                         1.5f,
                         1e9f,
                         -1e9f,
                         std::numeric_limits<float>::infinity(),
                         std::numeric_limits<float>::quiet_NaN()};
  out.insert(out.end(), std::begin(edges), std::end(edges));
  return out;
}

TEST_P(PixelRowMixTest, AlphaMix) {
  const AlphaRowFn row = PixelRows().alpha;
  ASSERT_NE(row, nullptr);
  std::vector<std::pair<double, double>> weights;
  for (float alpha : Alphas()) weights.push_back({static_cast<float>(1.0 - alpha), alpha});
  // Weights that do not add up to 1: results past a field's maximum spill
  // into the next field.
  weights.push_back({1.0, 1.0});
  weights.push_back({0.75f, 0.9f});
  weights.push_back({0.1, 0.2});  // doubles that are no floats: no tables
  for (const FieldLayout* f : {&k565, &k555, &kOdd}) {
    for (const auto& weight : weights) {
      // Plain names, not a structured binding: lambdas below capture them.
      const double dw = weight.first, sw = weight.second;
      for (bool tables : {true, false}) {
        AlphaMix mix;
        PrepareAlphaMix(*f, dw, sw, tables, &mix);
        CheckRows(
            "alpha " + std::to_string(dw) + " " + std::to_string(sw) + (tables ? " tables" : ""), 0,
            [&](auto s, auto d, long n) { row(s, d, n, mix); },
            [&](std::uint16_t s, std::uint16_t d) { return Alpha(*f, s, d, dw, sw); });
      }
    }
  }
}

TEST_P(PixelRowMixTest, BrightScale) {
  const BrightRowFn row = PixelRows().bright;
  ASSERT_NE(row, nullptr);
  std::vector<double> factors = {0.0,  1.0,  -0.005f, 0.6f,  1.1f, 1.05f,
                                 4.0f, 4.1f, 300.0f,  -2.5f, 1e12, std::numeric_limits<double>::quiet_NaN()};
  for (float b = -0.005f; b < 1.2; b += 0.013) factors.push_back(b);
  for (const FieldLayout* f : {&k565, &k555, &kOdd}) {
    for (double factor : factors) {
      for (bool tables : {true, false}) {
        BrightScale scale;
        PrepareBrightScale(*f, factor, tables, &scale);
        CheckRows(
            "bright " + std::to_string(factor) + (tables ? " tables" : ""), 0,
            [&](auto s, auto d, long n) { row(s, d, n, scale); },
            [&](std::uint16_t s, std::uint16_t d) { return Bright(*f, s, d, factor); });
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, PixelRowsTest, ::testing::ValuesIn(kRowLevels), RowLevelName);
INSTANTIATE_TEST_SUITE_P(Levels, PixelRowMixTest, ::testing::ValuesIn(kMixLevels), RowLevelName);

TEST(PixelRowsLevels, TheBestIsInUseAndPlainIsAlwaysThere) {
  EXPECT_TRUE(SelectPixelRows(PixelRowLevel::kPlain));
  EXPECT_EQ(PixelRows().alpha, nullptr);
  EXPECT_TRUE(SelectPixelRows(BestPixelRowLevel()));
}

}  // namespace
