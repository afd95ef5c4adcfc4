// The gallery's states driven pass by pass, with no pad input.
#include <cmath>

#include <gtest/gtest.h>

#include "base/settings_file.h"
#include "base/shell_state.h"
#include "game/final_score.h"
#include "game/gallery_aim.h"
#include "game/gallery_flow.h"
#include "game/gallery_record.h"
#include "input/input.h"

namespace {

// Each test starts from a reset record and cleared pads. The two pads stay empty, so a state
// changes only through its clocks or through values the test sets itself.
class GalleryFlow : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGalleryRecord();
    keys.ClearPadState();
    stick.ClearPadState();
  }

  // Passes of dt seconds while the state stays; returns their number.
  int RunWhile(int state, float dt, int limit = 100000) {
    DeltaTime = dt;
    int passes = 0;
    // The limit ends the loop for a state that never leaves by itself; the count returned then
    // equals the limit.
    while (GalleryState == state && passes < limit) {
      RunGalleryState(keys, stick);
      ++passes;
    }
    return passes;
  }

  PadState keys;
  PadState stick;
};

TEST_F(GalleryFlow, FadeInTakesAHundredStepsAndLastsTwoSeconds) {
  DeltaTime = 0.016f;
  int steps = 0, passes = 0;
  while (GalleryState == FadeIn) {
    float before = FadeLevel;
    RunGalleryState(keys, stick);
    // A pass of 0.016 s can hold no step at all, so steps are read from the change in level;
    // rounding removes the float error of the subtraction.
    steps += static_cast<int>(std::lround((before - FadeLevel) / 0.01));
    ++passes;
  }
  EXPECT_EQ(steps, 100);
  // A hundred float subtractions of 0.01 from 1 leave a tiny positive rest, not exactly 0, so a
  // range is checked.
  EXPECT_GT(FadeLevel, 0.0f);
  EXPECT_LT(FadeLevel, 0.001f);
  EXPECT_NEAR(passes * 0.016, 2.0, 0.017);
  EXPECT_EQ(GalleryState, TargetsIn);
  EXPECT_EQ(StepClock, 0.0f);
  EXPECT_EQ(StateClock, 0.0f);
}

TEST_F(GalleryFlow, TargetsSlideSeventyOneStepsThenTheRoundIsSet) {
  GalleryState = TargetsIn;
  DeltaTime = 0.017f;
  int passes = 0;
  int lastMove = 0;
  while (GalleryState == TargetsIn) {
    int before = TargetY;
    RunGalleryState(keys, stick);
    ++passes;
    // The last pass that moved the row times the slide itself, apart from any time the state lasts
    // after the row has stopped.
    if (TargetY != before) lastMove = passes;
  }
  EXPECT_EQ(TargetY, TargetRowTop);
  EXPECT_NEAR(lastMove * 0.017, 71 * 0.015, 0.017);  // about 1.07 s
  EXPECT_EQ(GalleryState, WaitStart);
  EXPECT_EQ(TimeLeft, 3.5f);
  EXPECT_GE(CursorX, 290.0f);
  // 309 is the last whole position strictly inside the right bound of 310, so the cross-hair can
  // move either way from wherever it starts.
  EXPECT_LE(CursorX, 309.0f);
  EXPECT_EQ(CursorX, std::floor(CursorX));
}

TEST_F(GalleryFlow, RoundTimeLimits) {
  const float limits[5] = {3.5f, 2.5f, 3.5f, 2.5f, 2.0f};
  for (int round = 1; round <= 5; ++round) EXPECT_EQ(RoundTimeLimit(round), limits[round - 1]);
}

TEST_F(GalleryFlow, ALongPassTakesEveryStepAtOnce) {
  DeltaTime = 5.0f;
  RunGalleryState(keys, stick);
  EXPECT_EQ(GalleryState, TargetsIn);  // the fade ended in the same pass
  // A long pass finishes the state it is in but does not run the next one, so the slide needs a
  // second call.
  RunGalleryState(keys, stick);
  EXPECT_EQ(TargetY, TargetRowTop);    // the row in place at once
  EXPECT_EQ(GalleryState, WaitStart);
}

TEST_F(GalleryFlow, FadeInLongPassStopsAtTheLastStepAboveZero) {
  DeltaTime = 10.0f;
  RunGalleryState(keys, stick);
  float level = 1.0f;
  // The level is a float lowered by the double 0.01 and rounded back at every step. Repeating
  // exactly that arithmetic is what allows the exact comparison below; 1.0f - 100 * 0.01 could
  // differ in the last bits.
  for (int i = 0; i < 100; ++i) level -= 0.01;
  EXPECT_EQ(FadeLevel, level);
}

TEST_F(GalleryFlow, WaitStartWaitsWithoutAPressAndAdvancesNoClock) {
  GalleryState = WaitStart;
  // Getting the whole limit of 50 back shows that the state was never left.
  EXPECT_EQ(RunWhile(WaitStart, 1.0f, 50), 50);
  EXPECT_EQ(StepClock, 0.0f);
  EXPECT_EQ(StateClock, 0.0f);
}

TEST_F(GalleryFlow, GunUpThenTargetsTurnOnTheNinthStep) {
  GalleryState = GunUp;
  DeltaTime = 0.016f;
  int passes = RunWhile(GunUp, 0.016f);
  EXPECT_EQ(passes, 94);  // 94 x 0.016 = 1.504 > 1.5
  EXPECT_EQ(GalleryState, TargetsTurn);
  EXPECT_EQ(AnimFrame, 0);
  passes = RunWhile(TargetsTurn, 0.016f);
  EXPECT_EQ(AnimFrame, 9);
  // Nine steps need 0.225 s: fourteen passes give only 0.224 s, fifteen give 0.240 s.
  EXPECT_EQ(passes, 15);  // the ninth 0.025 s step falls in the fifteenth pass
  EXPECT_EQ(GalleryState, Shooting);
  EXPECT_EQ(ShotsLeft, 6);
}

TEST_F(GalleryFlow, ShootingCountsDownToZeroOrJustBelow) {
  GalleryState = Shooting;
  AnimFrame = 9;  // left by the turn
  TimeLeft = 2.0f;
  CursorX = 300;
  int passes = RunWhile(Shooting, 0.017f);
  EXPECT_NEAR(passes * 0.017, 2.0, 0.03);
  EXPECT_LE(TimeLeft, 0.0f);
  // The countdown goes down in steps of 0.01, so it overshoots zero by less than one step.
  EXPECT_GT(TimeLeft, -0.01f);
  EXPECT_EQ(GalleryState, GunDown);
  EXPECT_EQ(AnimFrame, 10);
  EXPECT_EQ(StepClock, 0.0f);
  EXPECT_LE(StateClock, 0.01f);  // kept: the gun-down counts on from it
  EXPECT_EQ(GunReady, 1);
  EXPECT_EQ(ShotsLeft, 6);
}

TEST_F(GalleryFlow, GunDownScoresTheTargets) {
  GalleryState = GunDown;
  AnimFrame = 10;
  HoleX[0] = 50;
  // Target centres are 55 apart: 50, 105, 160. A hole 22 from its centre still earns 1 point, one
  // at 23 earns nothing.
  HoleX[1] = 105 + 22;
  HoleX[2] = 160 + 23;
  RunWhile(GunDown, 0.016f);
  EXPECT_EQ(GalleryState, Tally);
  const int points[5] = {10, 1, 0, 0, 0};
  for (int k = 0; k < 5; ++k) EXPECT_EQ(TargetPoints[k], points[k]);
  EXPECT_EQ(RevealCount, 0);
  EXPECT_EQ(AnimFrame, 0);
}

TEST_F(GalleryFlow, TallyLastsEightSecondsThenTheNextRound) {
  GalleryState = Tally;
  RoundNo = 3;
  const int points[5] = {1, 2, 3, 4, 5};
  for (int k = 0; k < 5; ++k) TargetPoints[k] = points[k];
  HoleX[0] = 42;
  TargetY = TargetRowTop;
  DeltaTime = 0.25f;
  // Indexed by RevealCount. Targets are added from the last to the first: 5, then 5 + 4 = 9, 12,
  // 14 and 15.
  const int scoreAfterStep[6] = {0, 5, 9, 12, 14, 15};
  int passes = 0;
  while (GalleryState == Tally) {
    RunGalleryState(keys, stick);
    ++passes;
    // The pass that leaves the tally is not checked, because RevealCount may already be cleared
    // for the next state while Score keeps its total.
    if (GalleryState == Tally) {
      EXPECT_EQ(Score, scoreAfterStep[RevealCount]);
    }
  }
  EXPECT_EQ(passes, 33);  // 8.25 s is the first value over 8.0
  EXPECT_EQ(Score, 15);
  EXPECT_EQ(GalleryState, TargetsIn);
  EXPECT_EQ(RoundNo, 4);
  EXPECT_EQ(TargetY, TargetRowStart);
  EXPECT_EQ(HoleX[0], 0);
}

TEST_F(GalleryFlow, FifthTallyGoesToTheFinalScore) {
  GalleryState = Tally;
  RoundNo = 5;
  RunWhile(Tally, 0.5f);
  EXPECT_EQ(GalleryState, FinalScore);
  EXPECT_EQ(RoundNo, 5);
  EXPECT_EQ(RevealCount, 0);
}

TEST_F(GalleryFlow, FinalRevealRaisesOnlyAHigherScore) {
  struct Case {
    int score, highBefore, highAfter;
  } const cases[] = {{120, 100, 120}, {100, 100, 100}, {80, 100, 100}, {0, 0, 0}, {1, 0, 1}};
  for (const Case& c : cases) {
    // Clears the clocks and the reveal count left by the case before.
    SetUp();
    GalleryState = FinalScore;
    Score = c.score;
    HighScore = c.highBefore;
    DeltaTime = 0.5f;
    // Steps when the clock passes 1.0: on passes 3, 5, 7, 9 and 11.
    for (int pass = 1; pass <= 10; ++pass) {
      RunGalleryState(keys, stick);
      // With passes of 0.5 s the clock is only equal to 1.0 on pass 2, which is not over. Pass 3
      // makes it 1.5, takes a step and keeps 0.5, so a further step comes every second pass.
      EXPECT_EQ(RevealCount, (pass - 1) / 2) << pass;
      EXPECT_EQ(HighScore, c.highBefore) << "before the fifth step, pass " << pass;
    }
    RunGalleryState(keys, stick);
    EXPECT_EQ(RevealCount, 5);
    EXPECT_EQ(HighScore, c.highAfter);
    // Without a press the screen stays, and nothing more changes.
    RunWhile(FinalScore, 1.0f, 20);
    EXPECT_EQ(GalleryState, FinalScore);
    EXPECT_EQ(RevealCount, 5);
    EXPECT_EQ(HighScore, c.highAfter);
  }
}

TEST(RevealedDigits, ByRevealCount) {
  // The first reveal shows no digit, the next three show one each, and the fifth adds none: that
  // is the step which settles the high score.
  const int shown[6] = {0, 0, 1, 2, 3, 3};
  for (int r = 0; r <= 5; ++r) EXPECT_EQ(RevealedDigits(r), shown[r]) << r;
}

TEST(FiringFrameUpdate, OneFramePerTwoTicksReadyAfterTheSixteenthTick) {
  struct Case {
    int ticksPerPass;
  } const cases[] = {{1}, {2}, {3}, {5}, {16}, {17}};
  for (const Case& c : cases) {
    // The firing tick itself counts one.
    GunReady = 0;
    RecoilTicks = 1;
    AnimFrame = 0;
    int ticks = 0;  // after the firing tick
    int maxFrame = 0;
    while (GunReady == 0) {
      for (int t = 0; t < c.ticksPerPass; ++t) {
        ++RecoilTicks;
        ++ticks;
      }
      FiringFrameUpdate();
      if (GunReady == 0) {
        // The firing tick makes RecoilTicks run one ahead of ticks, and a frame is due once it
        // exceeds 2. Five ticks in a pass make it 6: two frames are taken and 2 ticks remain,
        // matching 5 / 2 = 2.
        EXPECT_EQ(AnimFrame, ticks / 2) << c.ticksPerPass;
        EXPECT_GE(RecoilTicks, 1);
        EXPECT_LE(RecoilTicks, 2);
        if (AnimFrame > maxFrame) maxFrame = AnimFrame;
      }
    }
    // Ready at the end of the pass holding the sixteenth tick.
    EXPECT_GE(ticks, 16) << c.ticksPerPass;
    // Taking away the last pass must leave fewer than sixteen ticks, so the gun was not ready a
    // pass late. At 3 ticks a pass it is ready at 18, and 15 was too few.
    EXPECT_LT(ticks - c.ticksPerPass, 16) << c.ticksPerPass;
    EXPECT_EQ(AnimFrame, 0);
    EXPECT_EQ(RecoilTicks, 0);
  }
}

TEST(FiringFrameUpdate, FrameLeftByTheTurnMakesTheGunReady) {
  GunReady = 0;
  // The turn ends with AnimFrame at 9, already beyond the firing frames, so one update readies the
  // gun though a single tick is not enough for a new frame.
  AnimFrame = 9;
  RecoilTicks = 1;
  FiringFrameUpdate();
  EXPECT_EQ(GunReady, 1);
  EXPECT_EQ(AnimFrame, 0);
}

}  // namespace
