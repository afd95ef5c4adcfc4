// The scenes' clocks at the frame rates a display gives: the step counts and
// durations the game is built around.
#include <cmath>

#include <gtest/gtest.h>

#include "base/shell_state.h"
#include "game/fixed_step.h"
#include "game/logo_scene.h"
#include "game/title_scene.h"

namespace {

// DeltaTime as the loop makes it from a millisecond count.
float Delta(unsigned ms) { return static_cast<float>(ms) * 0.001f; }

// Steps of 0.005 between two brightness values.
int BrightnessSteps(float before, float after) {
  return static_cast<int>(std::lround((after - before) / 0.005));
}

TEST(TakeSteps, StrictlyGreaterAndRemainderKept) {
  float clock = 0.015f;
  EXPECT_EQ(TakeSteps(clock, 0.015), 0);  // 0.015f lies just below the double 0.015
  clock = 0.016f;
  EXPECT_EQ(TakeSteps(clock, 0.015), 1);
  clock = 0.1f;
  EXPECT_EQ(TakeSteps(clock, 0.015), 6);
  EXPECT_GT(clock, 0.0f);
  EXPECT_LE(clock, 0.015f);
  clock = 1.0f;
  EXPECT_EQ(TakeSteps(clock, 1.0), 0);  // equal is not over
  clock = 0;
  EXPECT_EQ(TakeSteps(clock, 0.05), 0);
}

class LogoClocks : public ::testing::TestWithParam<unsigned> {
 protected:
  void SetUp() override {
    LogoState = LogoDarkWait;
    LogoClock = 0;
    LogoTick = 0;
    LogoBrightness = 0;
  }
};

// Passes of a steady frame time from the dark wait to the leave, counting the
// fade steps of each fade.
TEST_P(LogoClocks, TwoHundredOneStepsInAndTwoHundredTwoOut) {
  DeltaTime = Delta(GetParam());
  int stepsIn = 0, stepsOut = 0, passes = 0;
  float peak = 0;
  while (LogoState != LogoLeave && passes < 10000) {
    int state = LogoState;
    float before = LogoBrightness;
    AdvanceLogo();
    if (state == LogoFadeIn) stepsIn += BrightnessSteps(before, LogoBrightness);
    if (state == LogoFadeOut) stepsOut -= BrightnessSteps(before, LogoBrightness);
    if (state == LogoFadeIn && LogoState == LogoHold) peak = LogoBrightness;
    ++passes;
  }
  EXPECT_EQ(stepsIn, 201);
  EXPECT_EQ(stepsOut, 202);
  EXPECT_GT(peak, 1.0f);
  EXPECT_LT(peak, 1.0051f);
  EXPECT_LT(LogoBrightness, 0.0f);
  EXPECT_GT(LogoBrightness, -0.0051f);
  // About 1 + 3 + 2 + 3 + 0.5 s.
  double seconds = passes * static_cast<double>(DeltaTime);
  EXPECT_GT(seconds, 9.4);
  EXPECT_LT(seconds, 9.7);
}

INSTANTIATE_TEST_SUITE_P(FrameTimes, LogoClocks, ::testing::Values(16u, 17u, 15u, 10u));

TEST(LogoClock, LongPassMakesEveryStepAtOnce) {
  LogoState = LogoFadeIn;
  LogoTick = 0;
  LogoBrightness = 1.0f - 0.005f * 2;
  DeltaTime = 0.1f;
  AdvanceLogo();
  // Six steps in one pass: the hold starts above the usual 1.005.
  EXPECT_EQ(LogoState, LogoHold);
  EXPECT_NEAR(LogoBrightness, 1.02, 1e-5);
}

TEST(TitleClock, BlinkDropsTheRemainder) {
  TitleClock = 0;
  StartVisible = 0;
  DeltaTime = Delta(17);
  int passes = 0;
  while (StartVisible == 0) {
    BlinkStart();
    ++passes;
  }
  EXPECT_EQ(passes, 30);  // 29 x 0.017 = 0.493, 30 x 0.017 = 0.51 > 0.5
  EXPECT_EQ(TitleClock, 0.0f);
  while (StartVisible == 1) {
    BlinkStart();
    ++passes;
  }
  EXPECT_EQ(passes, 60);
}

TEST(TitleClock, WashReachesWhiteInAHundredOneSteps) {
  TitleClock = 0;
  TitleFade = 0.5f;
  DeltaTime = Delta(16);
  int steps = 0;
  bool full = false;
  while (!full) {
    float before = TitleFade;
    full = WashToWhite();
    steps += BrightnessSteps(before, TitleFade);
  }
  EXPECT_EQ(steps, 101);
  EXPECT_GE(TitleFade, 1.0f);
  EXPECT_LT(TitleFade, 1.0051f);
}

TEST(TitleClock, LongWashStopsGrowingAtWhite) {
  TitleClock = 0;
  TitleFade = 0.5f;
  DeltaTime = 30.0f;
  EXPECT_TRUE(WashToWhite());
  EXPECT_GE(TitleFade, 1.0f);
  EXPECT_LE(TitleFade, 1.005f);
}

}  // namespace
