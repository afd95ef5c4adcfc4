/*
 * Drives the loop one IdlePass at a time with recorders in place of the scenes, checking which
 * scene ran, the SceneEntry it saw and how the clock moved. A recorder can change the scene
 * numbers from inside its call, and the next pass must act on that. All of this state is global,
 * so the fixture resets it before each test and restores the scene table afterwards.
 */
#include "app/main_loop.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/shell_state.h"
#include "headless_fixture.h"
#include "platform/headless/run_state.h"

namespace {

struct Call {
  int scene;
  int entry;
};
std::vector<Call> Calls;
int SwitchTo = -1;       // scene number the next scene call switches to
bool ClearPrev = false;  // the next scene call sets PrevSceneNo = 0 only

// Logs SceneEntry before touching the scene numbers. Each request is cleared once used, so it acts
// on one call; SwitchTo wins when both are set.
void Record(int scene) {
  Calls.push_back({scene, SceneEntry});
  if (SwitchTo >= 0) {
    SceneNo = SwitchTo;
    PrevSceneNo = 0;
    SwitchTo = -1;
  } else if (ClearPrev) {
    PrevSceneNo = 0;
    ClearPrev = false;
  }
}

class MainLoopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartHeadlessRun();
    saved_[0] = SceneTable[0], saved_[1] = SceneTable[1], saved_[2] = SceneTable[2];
    SceneTable[0] = [] { Record(0); };
    SceneTable[1] = [] { Record(1); };
    SceneTable[2] = [] { Record(2); };
    Calls.clear();
    SwitchTo = -1;
    ClearPrev = false;
    SceneNo = PrevSceneNo = SceneEntry = 0;
    FrameClock = 0;
  }
  void TearDown() override {
    for (int i = 0; i < kSceneCount; ++i) SceneTable[i] = saved_[i];
  }
  SceneFunction saved_[kSceneCount];
};

TEST_F(MainLoopTest, SceneSwitchSetsEntryForExactlyOnePass) {
  IdlePass();  // logo, first pass: both numbers are 0, no entry
  SwitchTo = 1;
  IdlePass();  // logo switches to the title
  IdlePass();  // title entered
  IdlePass();  // title again
  ASSERT_EQ(Calls.size(), 4u);
  EXPECT_EQ(Calls[0].scene, 0);
  EXPECT_EQ(Calls[0].entry, 0);
  EXPECT_EQ(Calls[1].scene, 0);
  EXPECT_EQ(Calls[2].scene, 1);
  EXPECT_EQ(Calls[2].entry, 1);
  EXPECT_EQ(Calls[3].entry, 0);
}

TEST_F(MainLoopTest, ClearingPrevSceneReentersTheSameScene) {
  SceneNo = PrevSceneNo = 2;
  // Leaves 2 against 0, so the next pass sees a change; with scene 0 both numbers would be 0.
  ClearPrev = true;
  IdlePass();
  IdlePass();
  ASSERT_EQ(Calls.size(), 2u);
  EXPECT_EQ(Calls[1].scene, 2);
  EXPECT_EQ(Calls[1].entry, 1);
}

TEST_F(MainLoopTest, UnknownSceneRunsNothingButTimePasses) {
  SceneNo = PrevSceneNo = 3;
  FrameClock = 0;
  headless::AdvanceClock(40);
  IdlePass();
  EXPECT_TRUE(Calls.empty());
  EXPECT_FLOAT_EQ(DeltaTime, 0.04f);
  EXPECT_EQ(FrameClock, 40u);
}

TEST_F(MainLoopTest, DeltaTimeStaysSmallAcrossTheTimerWrap) {
  StartHeadlessRun(4294967290u);
  FrameClock = 4294967290u;
  // Six milliseconds reach the wrap and ten follow; in 32-bit unsigned arithmetic 10 - 4294967290
  // is still 16.
  headless::AdvanceClock(16);  // the timer now reads 10
  IdlePass();
  EXPECT_EQ(DeltaTime, 16.0f * 0.001f);
  EXPECT_EQ(FrameClock, 10u);
}

}  // namespace
