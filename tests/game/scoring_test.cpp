/*
 * Drives the gallery scoring through its globals: a test writes HoleX or TargetPoints, calls
 * ScoreTargets or TallyStep, then reads TargetPoints, Score and RevealCount back. The globals
 * outlive a test, so each value a call depends on is set just before it.
 */
#include <gtest/gtest.h>

#include "game/gallery_record.h"
#include "game/gallery_scoring.h"

namespace {

TEST(PointsForDistance, BandsOfTheTable) {
  // Each band: its first and last distance.
  struct Band {
    int from, to, points;
  } const bands[] = {
      {0, 1, 10}, {2, 3, 9},    {4, 5, 8},    {6, 7, 7},    {8, 9, 6},   {10, 11, 5},
      {12, 13, 4}, {14, 16, 3}, {17, 19, 2},  {20, 22, 1},  {23, 1000, 0},
  };
  for (const Band& b : bands) {
    // The cap of 60 keeps the open-ended last band short; its far end, 1000, is checked once after
    // the loop.
    for (int d = b.from; d <= b.to && d <= 60; ++d) EXPECT_EQ(PointsForDistance(d), b.points) << d;
  }
  EXPECT_EQ(PointsForDistance(1000), 0);
}

void SetHoles(std::initializer_list<int> holes) {
  int i = 0;
  // Clears what the previous case left. A zero entry lies 50 pixels from the nearest centre,
  // beyond the 22 that still score, so it counts as no hole.
  for (int& x : HoleX) x = 0;
  for (int x : holes) HoleX[i++] = x;
}

TEST(ScoreTargets, NearestHoleOfEachTarget) {
  struct Case {
    std::initializer_list<int> holes;
    int points[5];
  } const cases[] = {
      {{}, {0, 0, 0, 0, 0}},
      // On a centre, 22 and 23 pixels off.
      {{50, 127, 238}, {10, 1, 0, 0, 0}},
      {{160 - 22, 270 + 23}, {0, 0, 1, 0, 0}},
      // Two holes in one target: only the nearer counts.
      {{105 + 3, 105 - 30}, {0, 9, 0, 0, 0}},
      {{105 - 30, 105 + 3}, {0, 9, 0, 0, 0}},
      // Six holes far from every centre.
      {{77, 78, 132, 133, 187, 300}, {0, 0, 0, 0, 0}},
      // Every centre hit, and one hole between two targets scoring neither.
      {{50, 105, 160, 215, 270, 242}, {10, 10, 10, 10, 10}},
      {{8, 312}, {0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SetHoles(c.holes);
    ScoreTargets();
    for (int k = 0; k < 5; ++k) EXPECT_EQ(TargetPoints[k], c.points[k]) << "target " << k;
  }
}

TEST(ScoringCentre, FiftyPlusFiftyFivePerTarget) {
  const int centres[5] = {50, 105, 160, 215, 270};
  for (int k = 0; k < 5; ++k) EXPECT_EQ(ScoringCentre(k), centres[k]);
}

TEST(TallyStep, AddsRightToLeftAndStopsAfterFive) {
  const int points[5] = {1, 2, 3, 4, 10};
  for (int k = 0; k < 5; ++k) TargetPoints[k] = points[k];
  Score = 7;
  RevealCount = 0;
  // Points are taken from target 4 down to target 0: 7 + 10 = 17, then + 4, + 3, + 2 and + 1 end
  // at 27.
  const int expected[5] = {17, 21, 24, 26, 27};
  for (int step = 0; step < 5; ++step) {
    TallyStep();
    EXPECT_EQ(RevealCount, step + 1);
    EXPECT_EQ(Score, expected[step]);
  }
  TallyStep();
  TallyStep();
  EXPECT_EQ(RevealCount, 5);
  EXPECT_EQ(Score, 27);
}

}  // namespace
