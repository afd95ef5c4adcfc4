/*
 * Hands messages straight to GameWindowProc and checks what it leaves behind: its return value,
 * the shell's global state and the messages it queued. The first fixture gives every test a new
 * headless run and window with an empty queue. The second puts a real piece on the sequencer, so
 * that a notification's effect can be read back from the sequencer's own mode.
 */
#include "app/window_proc.h"

#include <gtest/gtest.h>

#include "base/message_box.h"
#include "base/shell_state.h"
#include "headless_fixture.h"
#include "music/music_support.h"
#include "base/message_queue.h"
#include "platform/window.h"
#include "sound/music/mci.h"

namespace {

class WindowProcTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartHeadlessRun(5000);
    CreateGameWindow("KESTRAVO", GameWindowProc);
    // These globals outlive a test: the shutdown tests leave QuitState at 2, which would carry
    // over into the next one.
    QuitState = 0;
    MessageBoxOpen = 0;
    // Discards whatever creating the window queued, so a test's own Drain returns just the
    // messages it caused.
    Drain();
  }
  // Takes every queued message, returning their numbers in order.
  std::vector<unsigned> Drain() {
    std::vector<unsigned> seen;
    platform::Message msg;
    while (PeekWindowMessage(&msg)) seen.push_back(msg.message);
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
  // The run started at 5000, so the restarted clock must read 5700, and the 700 ms spent inactive
  // must not show up in DeltaTime.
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
  // Drain took the posted WM_CLOSE off the queue without dispatching it, so the test delivers it
  // by hand. QuitState is already 2 here, which leaves only the destruction and its WM_QUIT.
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
  // The low word is x and the high word is y, each sign-extended from 16 bits: 0xFFFE0003 gives x
  // = 3 and y = 0xFFFE = -2.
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

// With a looping piece on the sequencer standing stopped, as it does at its
// end: only a notification of success starts it again; an abort (another
// command stopped it), a superseded play or a failure leaves it alone.
class WindowProcMusicTest : public musictest::MusicRun {
 protected:
  void SetUp() override {
    Start("");  // no soundfont: the command-string sequencer
    WriteMidi("001.mid", midi_bytes::OneNote(96));
  }
  // Asks the sequencer itself rather than the game's globals. A failed query gives "(closed)",
  // which matches neither mode the test expects.
  static std::string Mode() {
    char reply[32] = {};
    if (sound::MciSendString("status midi mode", reply, sizeof reply, false) != 0) return "(closed)";
    return reply;
  }
};

TEST_F(WindowProcMusicTest, OnlySuccessRestartsAStoppedLoopingPiece) {
  PlayMidi("Midi\\001.mid", 1);
  Run(200);
  // Stops the piece behind the game's back, so MusicPlaying stays 1 and a later success still has
  // something to restart.
  ASSERT_EQ(sound::MciSendString("stop midi", nullptr, 0, false), 0);
  EXPECT_EQ(Pump(), (std::vector<WPARAM>{MCI_NOTIFY_ABORTED}));  // through the window procedure
  EXPECT_EQ(Mode(), "stopped");
  // The codes that must change nothing come first, since success sets the piece playing again.
  for (WPARAM code : {MCI_NOTIFY_ABORTED, MCI_NOTIFY_SUPERSEDED, MCI_NOTIFY_FAILURE}) {
    GameWindowProc(MM_MCINOTIFY, code, 0);
    EXPECT_EQ(Mode(), "stopped") << code;
  }
  EXPECT_EQ(MusicPlaying, 1);
  GameWindowProc(MM_MCINOTIFY, MCI_NOTIFY_SUCCESSFUL, 0);
  EXPECT_EQ(Mode(), "playing");
}

}  // namespace
