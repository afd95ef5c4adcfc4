// Back and Start held together for a second on a pad are the player's Escape.
#include <vector>

#include "base/message_queue.h"
#include "input/input_fixture.h"
#include "input/quit_chord.h"
#include "platform/headless/run_state.h"

namespace {

// Drives the first joystick through pad 2 and checks which key messages its reads leave in the
// queue. Back and Start are buttons 6 and 7 counted from 0. Each test sets the buttons, reads,
// moves the clock and reads again, since button changes are sampled by a read. Keys() empties the
// queue as it filters it, so each check sees just what came since the one before.
class QuitChordTest : public InputTest {
 protected:
  // The key messages waiting, taken off the queue.
  static std::vector<platform::Message> Keys() {
    std::vector<platform::Message> keys;
    platform::Message msg;
    while (PeekWindowMessage(&msg))
      if (msg.message == WM_KEYDOWN || msg.message == WM_KEYUP) keys.push_back(msg);
    return keys;
  }
  static void Hold(bool back, bool start) {
    headless::Devices().joysticks[0].buttons[6] = back;
    headless::Devices().joysticks[0].buttons[7] = start;
  }
};

TEST_F(QuitChordTest, HeldForASecondIsEscapeOnce) {
  Reset(1);
  // Drops messages left from the setup, so that later counts hold only what the chord posts.
  Keys();
  Hold(true, true);
  Read(2);
  headless::AdvanceClock(kQuitChordMs - 1);
  Read(2);
  EXPECT_TRUE(Keys().empty()) << "a moment short of the second";
  headless::AdvanceClock(1);
  Read(2);
  const std::vector<platform::Message> keys = Keys();
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_EQ(keys[0].message, static_cast<unsigned>(WM_KEYDOWN));
  EXPECT_EQ(keys[0].wParam, static_cast<WPARAM>(VK_ESCAPE));
  EXPECT_EQ(keys[1].message, static_cast<unsigned>(WM_KEYUP));
  // Held on, it is not sent again; let go and held anew, it is.
  headless::AdvanceClock(5000);
  Read(2);
  EXPECT_TRUE(Keys().empty());
  Hold(false, true);
  // This read lets the pad see Back go up. Without it both buttons would seem held throughout, and
  // no second Escape would be due.
  Read(2);
  Hold(true, true);
  Read(2);
  headless::AdvanceClock(kQuitChordMs);
  Read(2);
  EXPECT_EQ(Keys().size(), 2u);
}

TEST_F(QuitChordTest, EitherButtonAloneOrALetGoInBetweenIsNothing) {
  Reset(1);
  Keys();
  for (const auto& [back, start] : {std::pair{true, false}, std::pair{false, true}}) {
    Hold(back, start);
    Read(2);
    headless::AdvanceClock(3 * kQuitChordMs);
    Read(2);
    EXPECT_TRUE(Keys().empty());
  }
  Hold(true, true);
  Read(2);
  headless::AdvanceClock(kQuitChordMs / 2);
  Hold(true, false);
  Read(2);
  Hold(true, true);
  Read(2);
  // The two halves add up to kQuitChordMs, but Start was up for a read between them, so only half
  // of it has passed since both went down.
  headless::AdvanceClock(kQuitChordMs / 2);
  Read(2);
  EXPECT_TRUE(Keys().empty()) << "the second counts from the last time both went down";
}

}  // namespace
