#include <climits>
#include <cmath>

#include <gtest/gtest.h>

#include "game/digits.h"

namespace {

struct DigitCase {
  int value;
  int d0, d1, d2;
};

TEST(ThreeDigits, HundredsTensOnesWithLeadingZerosAndClamping) {
  const DigitCase cases[] = {
      {0, 0, 0, 0},     {7, 0, 0, 7},     {85, 0, 8, 5},    {100, 1, 0, 0},
      {250, 2, 5, 0},   {999, 9, 9, 9},
      // Outside what three cells can show: clamped, never a cell off the strip.
      {-1, 0, 0, 0},    {-250, 0, 0, 0},  {INT_MIN, 0, 0, 0},
      {1000, 9, 9, 9},  {123456, 9, 9, 9}, {INT_MAX, 9, 9, 9},
  };
  for (const DigitCase& c : cases) {
    int d[3] = {-7, -7, -7};
    ThreeDigits(c.value, d);
    EXPECT_EQ(d[0], c.d0) << c.value;
    EXPECT_EQ(d[1], c.d1) << c.value;
    EXPECT_EQ(d[2], c.d2) << c.value;
  }
}

TEST(TimeDigits, SecondsTenthsHundredthsTruncated) {
  struct TimeCase {
    float t;
    int a, b, c;
  } const cases[] = {
      {3.5f, 3, 5, 0},
      {2.5f, 2, 5, 0},
      {2.0f, 2, 0, 0},
      {std::nextafter(2.49f, 0.0f), 2, 4, 8},  // just under 2.49
      {0.0f, 0, 0, 0},
      {-0.00999f, 0, 0, 0},  // where the countdown may stop
      {-0.01f, 0, 0, 0},
  };
  for (const TimeCase& c : cases) {
    int d[3];
    TimeDigits(c.t, d);
    EXPECT_EQ(d[0], c.a) << c.t;
    EXPECT_EQ(d[1], c.b) << c.t;
    EXPECT_EQ(d[2], c.c) << c.t;
  }
}

TEST(TimeDigits, EveryValueOfACountdownShowsItsOwnHundredths) {
  // The countdown lowers the float by the double 0.01; each value it passes
  // through shows the hundredths it stands for, within the one rounding step.
  for (float start : {3.5f, 2.5f, 2.0f}) {
    float t = start;
    int hundredths = static_cast<int>(std::lround(start * 100));
    while (t > 0) {
      int d[3];
      TimeDigits(t, d);
      int shown = d[0] * 100 + d[1] * 10 + d[2];
      EXPECT_LE(std::abs(shown - hundredths), 1) << t;
      EXPECT_GE(d[0], 0);
      EXPECT_LE(d[0], 9);
      t -= 0.01;
      --hundredths;
    }
  }
}

TEST(DigitCellLeft, CellsOfTheStripOnly) {
  EXPECT_EQ(DigitCellLeft(0, 10), 0);
  EXPECT_EQ(DigitCellLeft(9, 10), 90);
  EXPECT_EQ(DigitCellLeft(3, 32), 96);
  EXPECT_EQ(DigitCellLeft(-1, 10), 0);
  EXPECT_EQ(DigitCellLeft(10, 32), 288);
}

}  // namespace
