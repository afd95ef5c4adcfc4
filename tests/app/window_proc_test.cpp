#include "app/window_proc.h"

#include <gtest/gtest.h>

#include "base/message_box.h"
#include "base/shell_state.h"
#include "headless_fixture.h"
#include "platform/window.h"

namespace {

class WindowProcTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartHeadlessRun(5000);
    platform::CreateGameWindow("KESTRAVO", GameWindowProc);
    QuitState = 0;
    MessageBoxOpen = 0;
    Drain();
  }
  // Takes every queued message, returning their numbers in order.
  std::vector<unsigned> Drain() {
    std::vector<unsigned> seen;
    platform::Message msg;
    while (platform::PeekWindowMessage(&msg)) seen.push_back(msg.message);
    return seen;
  }
};

TEST_F(WindowProcTest, ActivationFollowsTheApplicationAndRestartsTheClock) {
  EXPECT_EQ(AppActive, 1);  // showing the window activated it
  EXPECT_EQ(GameWindowProc(WM_ACTIVATEAPP, 0, 0), 0);
  EXPECT_EQ(AppActive, 0);
  EXPECT_EQ(GameWindowProc(WM_ACTIVATEAPP, 0, 0), 0);  // already inactive
  EXPECT_EQ(AppActive, 0);
  DeltaTime = 3.0f;
  headless::AdvanceClock(700);
  GameWindowProc(WM_ACTIVATEAPP, 1, 0);
  EXPECT_EQ(AppActive, 1);
  EXPECT_EQ(DeltaTime, 0.0f);
  EXPECT_EQ(FrameClock, 5700u);
}

TEST_F(WindowProcTest, EscapeShutsDownOnceAndThePostedCloseOnlyDestroys) {
  GameWindowProc(WM_KEYDOWN, VK_ESCAPE, 0);
  EXPECT_EQ(QuitState, 2);
  EXPECT_EQ(Drain(), std::vector<unsigned>{WM_CLOSE});
  GameWindowProc(WM_CLOSE, 0, 0);
  EXPECT_EQ(QuitState, 2);
  EXPECT_EQ(Drain(), std::vector<unsigned>{WM_QUIT});
}

TEST_F(WindowProcTest, CloseFromOutsideRunsShutdownWithoutPostingAnotherClose) {
  GameWindowProc(WM_CLOSE, 0, 0);
  EXPECT_EQ(QuitState, 2);
  EXPECT_EQ(Drain(), std::vector<unsigned>{WM_QUIT});
}

TEST_F(WindowProcTest, OtherKeysAndSystemKeysDoNothing) {
  GameWindowProc(WM_KEYDOWN, 'Z', 0);
  EXPECT_EQ(GameWindowProc(WM_SYSKEYDOWN, VK_F1 + 3, 0), 0);  // Alt+F4
  EXPECT_EQ(QuitState, 0);
  EXPECT_TRUE(Drain().empty());
}

TEST_F(WindowProcTest, MoveTakesSignedWords) {
  struct Case {
    std::uint32_t lParam;
    int x, y;
  } cases[] = {
      {0x00000000, 0, 0},
      {0x0000FFFF, -1, 0},
      {0x00008000, -32768, 0},
      {0x7FFF0010, 16, 32767},
      {0xFFFE0003, 3, -2},
  };
  for (const Case& c : cases) {
    GameWindowProc(WM_MOVE, 0, static_cast<LPARAM>(c.lParam));
    EXPECT_EQ(ClientOriginX, c.x) << std::hex << c.lParam;
    EXPECT_EQ(ClientOriginY, c.y) << std::hex << c.lParam;
  }
}

TEST_F(WindowProcTest, CursorIsHiddenUnlessANoticeIsOpen) {
  EXPECT_EQ(GameWindowProc(WM_SETCURSOR, 0, 0), 1);
  MessageBoxOpen = 1;
  EXPECT_EQ(GameWindowProc(WM_SETCURSOR, 0, 0), platform::DefaultWindowProc(WM_SETCURSOR, 0, 0));
  MessageBoxOpen = 0;
}

TEST_F(WindowProcTest, MusicNotificationsOtherThanSuccessAreIgnored) {
  for (WPARAM code : {MCI_NOTIFY_ABORTED, MCI_NOTIFY_SUPERSEDED, MCI_NOTIFY_FAILURE, MCI_NOTIFY_SUCCESSFUL}) {
    GameWindowProc(MM_MCINOTIFY, code, 0);  // nothing is playing
  }
  EXPECT_TRUE(Drain().empty());
  EXPECT_EQ(QuitState, 0);
}

}  // namespace
