// What the game changes in the system while it is active: the accessibility
// shortcuts, and the pacing of frames where DwmFlush does not wait (which
// Wine, without composition, never reaches).
#include <gtest/gtest.h>

#include "platform/win32/accessibility_keys.h"
#include "platform/win32/flush_pacing.h"
#include "platform/win32/while_active.h"

namespace {

using namespace platform::win32;

TEST(AccessibilityShortcuts, OffWhilePlayingOnlyWhereThePlayerHasTheFeatureOff) {
  struct Case {
    DWORD player, playing;
  };
  // Windows' default: the shortcut and its confirmation on, the feature off.
  const Case sticky[] = {
      {SKF_HOTKEYACTIVE | SKF_CONFIRMHOTKEY | SKF_AVAILABLE, SKF_AVAILABLE},
      {SKF_STICKYKEYSON | SKF_HOTKEYACTIVE | SKF_CONFIRMHOTKEY, SKF_STICKYKEYSON | SKF_HOTKEYACTIVE | SKF_CONFIRMHOTKEY},
      {SKF_AVAILABLE, SKF_AVAILABLE},
  };
  for (const Case& c : sticky) {
    STICKYKEYS keys{sizeof(STICKYKEYS), c.player};
    EXPECT_EQ(StickyKeysWhilePlaying(keys).dwFlags, c.playing) << std::hex << c.player;
  }
  const Case toggle[] = {
      {TKF_HOTKEYACTIVE | TKF_CONFIRMHOTKEY | TKF_AVAILABLE, TKF_AVAILABLE},
      {TKF_TOGGLEKEYSON | TKF_HOTKEYACTIVE, TKF_TOGGLEKEYSON | TKF_HOTKEYACTIVE},
  };
  for (const Case& c : toggle) {
    TOGGLEKEYS keys{sizeof(TOGGLEKEYS), c.player};
    EXPECT_EQ(ToggleKeysWhilePlaying(keys).dwFlags, c.playing) << std::hex << c.player;
  }
  const Case filter[] = {
      {FKF_HOTKEYACTIVE | FKF_CONFIRMHOTKEY | FKF_HOTKEYSOUND, FKF_HOTKEYSOUND},
      {FKF_FILTERKEYSON | FKF_HOTKEYACTIVE, FKF_FILTERKEYSON | FKF_HOTKEYACTIVE},
  };
  for (const Case& c : filter) {
    FILTERKEYS keys{sizeof(FILTERKEYS), c.player, 0, 0, 0, 0};
    keys.iWaitMSec = 300;  // the rest of the player's settings stay
    const FILTERKEYS playing = FilterKeysWhilePlaying(keys);
    EXPECT_EQ(playing.dwFlags, c.playing) << std::hex << c.player;
    EXPECT_EQ(playing.iWaitMSec, 300u);
  }
}

// Through the system: the player's settings are back after the game was
// active and after it is left.
TEST(AccessibilityShortcuts, ThePlayersSettingsComeBackWhenTheGameIsLeft) {
  STICKYKEYS before{sizeof(STICKYKEYS), 0};
  if (!SystemParametersInfoW(SPI_GETSTICKYKEYS, sizeof before, &before, 0)) GTEST_SKIP() << "no Sticky Keys here";
  SetGameActive(true);
  EXPECT_TRUE(GameActiveHeld());
  STICKYKEYS playing{sizeof(STICKYKEYS), 0};
  ASSERT_TRUE(SystemParametersInfoW(SPI_GETSTICKYKEYS, sizeof playing, &playing, 0));
  EXPECT_EQ(playing.dwFlags, StickyKeysWhilePlaying(before).dwFlags);
  SetGameActive(true);  // a second activation keeps the player's, not the game's, settings
  SetGameActive(false);
  EXPECT_FALSE(GameActiveHeld());
  STICKYKEYS after{sizeof(STICKYKEYS), 0};
  ASSERT_TRUE(SystemParametersInfoW(SPI_GETSTICKYKEYS, sizeof after, &after, 0));
  EXPECT_EQ(after.dwFlags, before.dwFlags);
}

TEST(FlushPacing, PacesByTheClockWithoutCompositionOrAfterTenFlushesThatDidNotWait) {
  constexpr long long kRefresh = 1000;
  FlushPacing pacing;
  pacing.Start(false);
  EXPECT_TRUE(pacing.ByClock());

  pacing.Start(true);
  EXPECT_FALSE(pacing.ByClock());
  // Real waits of about one interval: the compositor paces.
  for (int i = 0; i < 50; ++i) EXPECT_FALSE(pacing.Flushed(true, 990 + i % 20, kRefresh));
  // Nine quick ones, then one that waited: the count starts over.
  for (int i = 0; i < 9; ++i) EXPECT_FALSE(pacing.Flushed(true, 10, kRefresh));
  EXPECT_FALSE(pacing.Flushed(true, kRefresh / 4, kRefresh));
  for (int i = 0; i < 9; ++i) EXPECT_FALSE(pacing.Flushed(i % 2 == 0, 10, kRefresh));  // failures count too
  EXPECT_FALSE(pacing.ByClock());
  EXPECT_TRUE(pacing.Flushed(false, 0, kRefresh));
  EXPECT_TRUE(pacing.ByClock());
  EXPECT_FALSE(pacing.Flushed(true, 10, kRefresh));  // started once only
}

}  // namespace
