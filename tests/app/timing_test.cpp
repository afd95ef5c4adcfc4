#include <gtest/gtest.h>

#include <cstring>

#include "base/app_path.h"
#include "base/frame_clock.h"
#include "base/shell_state.h"
#include "headless_fixture.h"
#include "platform/timer.h"

namespace {

TEST(WaitTime, EndsOnTheFirstReadingPastTheDeadlineAndResetsTheClock) {
  StartHeadlessRun(1000);
  DeltaTime = 0.5f;
  WaitTime(1000);
  EXPECT_EQ(platform::TimerMs(), 2001u);
  EXPECT_EQ(DeltaTime, 0.0f);
  EXPECT_EQ(FrameClock, 2001u);

  WaitTime(0);
  EXPECT_EQ(platform::TimerMs(), 2002u);
}

TEST(WaitTime, ADeadlinePastTheWrapEndsAtOnce) {
  StartHeadlessRun(4294967290u);
  WaitTime(1000);  // the deadline wraps to 994, already behind the timer
  EXPECT_EQ(platform::TimerMs(), 4294967290u);
  EXPECT_EQ(FrameClock, 4294967290u);
}

// A deadline of exactly 2^32 - 1 has no reading past it: the wait ends
// where the timer wraps, one millisecond after it, as any other wait does.
// The deadlines around it end as they always have.
TEST(WaitTime, ADeadlineOnTheTimersLastMillisecondEndsWhenItWraps) {
  struct Case {
    unsigned start, wait, end;
  } cases[] = {
      {4294966295u, 1000, 0},           // deadline 4294967295
      {4294966294u, 1000, 4294967295u},  // deadline 4294967294
      {4294966296u, 1000, 4294966296u},  // deadline wraps to 0: at once
      {4294967295u, 0, 0},
  };
  for (const Case& c : cases) {
    StartHeadlessRun(c.start);
    WaitTime(c.wait);
    EXPECT_EQ(platform::TimerMs(), c.end) << c.start << " + " << c.wait;
    EXPECT_EQ(FrameClock, c.end);
  }
}

TEST(AppPath, IsTheProgramDirectoryWithATrailingSeparatorInOneSharedBuffer) {
  headless::Options options;
  options.appDir = "/opt/games/kestravo";
  headless::SetRun(headless::Script{}, options);
  const char* first = GetAppPath();
  EXPECT_STREQ(first, "/opt/games/kestravo/");
  EXPECT_EQ(GetAppPath(), first);
}

}  // namespace
