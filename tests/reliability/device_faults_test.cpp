// Devices that go away while the game runs: the sound device of the real
// game (through SDL, under a private X server) and a controller unplugged in
// the middle of a round of the headless game.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/main_loop.h"
#include "base/shell_state.h"
#include "game/gallery_record.h"
#include "headless_process.h"
#include "platform/dik_codes.h"
#include "platform/headless/joystick_hotplug.h"
#include "platform/headless/run_state.h"
#include "platform/headless/script.h"
#include "platform/headless/scripted_devices.h"
#include "platform/messages.h"
#include "platform/resources.h"
#include "base/message_queue.h"
#include "platform/window.h"

namespace reliability {
namespace {

std::string SourceDir() { return KESTRAVO_RELIABILITY_DIR; }

class AudioDeviceLossTest : public ::testing::TestWithParam<const char*> {};

TEST_P(AudioDeviceLossTest, TheGamePlaysOnAndEndsNormally) {
  const std::string program = HeadlessProgram();
  const std::string game = program.substr(0, program.rfind('/')) + "/kestravo";
  if (access(game.c_str(), X_OK) != 0) GTEST_SKIP() << "this build has no SDL game";
  if (std::system("command -v Xvfb >/dev/null && command -v xdotool >/dev/null") != 0) {
    GTEST_SKIP() << "Xvfb or xdotool is not installed";
  }
  const std::string work = MakeTempDir("audio-loss");
  const std::string log = work + "/test.log";
  // The reference frames come from the headless runner and are compared by
  // the end-to-end tests' checker (both of this build).
  const std::string check = program.substr(0, program.rfind('/')) + "/tests/kestravo-e2e-check";
  if (access(check.c_str(), X_OK) != 0) GTEST_SKIP() << "this build has no " << check;
  const std::string command = SourceDir() + "/audio_device_loss.sh '" + game + "' '" + program + "' '" +
                              check + "' '" + work + "/e2e' " + GetParam() + " >'" + log + "' 2>&1";
  const int status = std::system(command.c_str());
  const std::string output = ReadFileBytes(log);
  const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  if (code == 0) RemoveTree(work);
  if (code == 77) GTEST_SKIP() << output;
  EXPECT_EQ(code, 0) << output << "(the run is kept in " << work << ")";
}

INSTANTIATE_TEST_SUITE_P(Ways, AudioDeviceLossTest, ::testing::Values("gone", "replaced", "server"));

// --- A controller unplugged mid-round -----------------------------------------

// What the test saw of the round, sent back from the child that ran the game.
struct RoundWatch {
  int phase = 0;             // 0 before the shooting, 1 stick held, 2 unplugged, 3 round over
  int passesHeld = 0;
  float cursorAtUnplug = 0;
  float cursorAfter = 0;     // the cursor's last position while shooting after the unplug
  bool movedAfter = false;   // the cursor moved after the unplug had been read
  int shotsAtUnplug = -1;
  int shotsAfter = -1;
  bool roundEnded = false;
  int exitCode = -1;
};
RoundWatch Watch;
float LastCursor = 0;
int PassesSinceUnplug = 0;

// Runs inside every pass (each move of the clock): drives the keyboard to
// get through the title into the shooting phase, then holds the stick to
// the left (the cross-hair starts near the right end), pulls the controller
// out, and presses the fire button of the controller that is gone.
void DriveRound(std::uint64_t, std::uint64_t) {
  headless::ScriptedDevices& d = headless::Devices();
  const bool shooting = SceneNo == 2 && GalleryState == Shooting;
  switch (Watch.phase) {
    case 0:
      // Tap Z every few passes until the round's shooting begins.
      d.keys[DIK_Z] = (headless::PassesDone() / 3) % 2 ? 0x80 : 0;
      if (shooting) {
        d.keys[DIK_Z] = 0;
        d.joysticks[0].x = -1000;
        Watch.phase = 1;
      }
      break;
    case 1:
      if (++Watch.passesHeld == 20) {
        // Mid-round, with the stick held to the left.
        Watch.cursorAtUnplug = CursorX;
        Watch.shotsAtUnplug = ShotsLeft;
        headless::UnplugJoystick(0);
        Watch.phase = 2;
        PassesSinceUnplug = 0;
        LastCursor = CursorX;
      }
      break;
    case 2:
      if (!shooting) {
        Watch.roundEnded = SceneNo == 2 && GalleryState > Shooting;
        Watch.phase = 3;
        PostWindowMessage(WM_CLOSE, 0, 0);
        break;
      }
      // The first pass after the unplug may still finish a tick that had
      // read the stick; from the second on nothing may move.
      if (++PassesSinceUnplug > 2 && CursorX != LastCursor) Watch.movedAfter = true;
      // The fire button goes down on the controller that is gone.
      if (PassesSinceUnplug == 10) d.joysticks[0].buttons[1] = true;
      LastCursor = CursorX;
      Watch.cursorAfter = CursorX;
      Watch.shotsAfter = ShotsLeft;
      break;
    default:
      break;
  }
}

TEST(ControllerUnplugTest, MidRoundItReadsAsNothingDownAndTheRoundGoesOn) {
  // The game runs in a child of its own, so that this process starts each
  // test with the game's state untouched.
  int result[2];
  ASSERT_EQ(pipe(result), 0);
  const pid_t child = fork();
  if (child == 0) {
    close(result[0]);
    headless::Script script;
    std::string error;
    int line = 0;
    headless::ParseScript("joysticks 1\nlimit 20000\n", &script, &line, &error);
    headless::SetRun(script, headless::Options{});
    headless::Devices().joystickCount = script.joysticks;
    platform::SetResourcesEnabled(true);
    headless::AddClockListener(DriveRound);
    char dir[] = "/tmp/kestravo-unplug-XXXXXX";
    if (mkdtemp(dir) && chdir(dir) == 0) Watch.exitCode = WinMain();
    headless::EndRun();
    std::remove("Set.giw");
    rmdir(dir);
    ssize_t written = write(result[1], &Watch, sizeof Watch);
    _exit(written == sizeof Watch ? 0 : 1);
  }
  close(result[1]);
  RoundWatch seen;
  ASSERT_EQ(read(result[0], &seen, sizeof seen), static_cast<ssize_t>(sizeof seen));
  close(result[0]);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

  ASSERT_GE(seen.phase, 2) << "the shooting phase never began";
  EXPECT_GT(seen.cursorAtUnplug, 0);
  EXPECT_EQ(seen.cursorAfter, seen.cursorAtUnplug) << "the cross-hair moved with the controller gone";
  EXPECT_FALSE(seen.movedAfter) << "the cross-hair kept moving with the controller gone";
  EXPECT_EQ(seen.shotsAfter, seen.shotsAtUnplug) << "a shot was fired by a controller that was gone";
  EXPECT_TRUE(seen.roundEnded) << "the round did not run out its time";
  EXPECT_EQ(seen.exitCode, 0);
}

}  // namespace
}  // namespace reliability
