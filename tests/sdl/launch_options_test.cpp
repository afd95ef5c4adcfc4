// The desktop program's command line and the remembered choice of window or
// full screen.
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/player_volume.h"
#include "platform/sdl/config_dir.h"
#include "platform/sdl/launch_options.h"
#include "platform/shared/launch_options/volume_choice.h"
#include "platform/sdl/screen_choice.h"
#include "platform/sdl/score_place.h"
#include "platform/sdl/window_mode.h"

namespace {

using platform::sdl::LaunchOptions;
using platform::sdl::ScreenMode;

// A status of 0 ends the program without a game, as after --help, and 2 refuses the command line.
// Mode, display and scale are compared only when the status is -1; in the other rows they are
// filler.
struct Case {
  std::vector<std::string> args;
  int status;  // -1: the game starts
  ScreenMode mode;
  int display;
  int scale;
};

TEST(LaunchOptions, ReadsEachFormAndRefusesWhatItDoesNotKnow) {
  // In the expected values 0 stands for a display or scale that was not given. A scale picks a
  // window only where no mode was named: --fullscreen with --scale=2 stays full screen and keeps
  // the 2. Options that take no value refuse an equals sign, even with nothing after it.
  const Case cases[] = {
      {{}, -1, ScreenMode::kUnset, 0, 0},
      {{"--window"}, -1, ScreenMode::kWindow, 0, 0},
      {{"--window", "--fullscreen"}, -1, ScreenMode::kFullScreen, 0, 0},  // the last one wins
      {{"--display", "2"}, -1, ScreenMode::kUnset, 2, 0},
      {{"--display=3", "--window"}, -1, ScreenMode::kWindow, 3, 0},
      {{"--scale", "3"}, -1, ScreenMode::kWindow, 0, 3},              // a size asks for a window
      {{"--fullscreen", "--scale=2"}, -1, ScreenMode::kFullScreen, 0, 2},
      {{"--help"}, 0, ScreenMode::kUnset, 0, 0},
      {{"--version"}, 0, ScreenMode::kUnset, 0, 0},
      {{"--display"}, 2, ScreenMode::kUnset, 0, 0},
      {{"--display", "0"}, 2, ScreenMode::kUnset, 0, 0},
      {{"--scale", "2x"}, 2, ScreenMode::kUnset, 0, 0},
      {{"--scale", "-1"}, 2, ScreenMode::kUnset, 0, 0},
      {{"--window=yes"}, 2, ScreenMode::kUnset, 0, 0},
      {{"--help=x"}, 2, ScreenMode::kUnset, 0, 0},
      {{"--version=1"}, 2, ScreenMode::kUnset, 0, 0},
      {{"--fullscreen="}, 2, ScreenMode::kUnset, 0, 0},
      {{"--frames", "dir"}, 2, ScreenMode::kUnset, 0, 0},
      {{"game.script"}, 2, ScreenMode::kUnset, 0, 0},
  };
  for (const Case& c : cases) {
    // The first entry is the program's name, as main receives it. The other pointers borrow from
    // c.args, which outlives the call.
    std::vector<char*> argv{const_cast<char*>("kestravo")};
    std::string shown;
    for (const std::string& arg : c.args) {
      argv.push_back(const_cast<char*>(arg.c_str()));
      shown += " " + arg;
    }
    LaunchOptions options;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int status = platform::sdl::ParseLaunchOptions(static_cast<int>(argv.size()), argv.data(), &options);
    // Both captures end before the first check, so that a failure's own message is not swallowed
    // by them.
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, c.status) << "kestravo" << shown;
    // Each refusal must point the player to the help, and on standard error.
    if (status == 2) {
      EXPECT_NE(err.find("kestravo --help"), std::string::npos) << shown;
    }
    if (status != -1) continue;
    EXPECT_EQ(options.mode, c.mode) << shown;
    EXPECT_EQ(options.display, c.display) << shown;
    EXPECT_EQ(options.scale, c.scale) << shown;
  }
}

// --scale is held to what the monitor's usable area holds: the title bar
// and the score stay on the screen.
TEST(LaunchOptions, TheLargestWindowFactorIsWhatTheMonitorHolds) {
  // The two areas 1920 wide give 4 and 5, so there it is the height that decides. The factor is
  // whole and never below 1: even 200 by 100 gives 1, not 0.
  const struct {
    int width, height, factor;
  } cases[] = {
      {1920, 1080, 4}, {1920, 1200, 5}, {1024, 768, 3}, {3840, 2160, 9}, {640, 479, 1}, {200, 100, 1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(platform::sdl::LargestWindowFactor(c.width, c.height), c.factor) << c.width << " x " << c.height;
}

TEST(LaunchOptions, ReadsTheVolumesFromZeroToAHundred) {
  struct VolumeCase {
    std::vector<std::string> args;
    int status, sound, music;
  };
  // Here -1 as a level means not given, since 0 is a level of its own. In the rows with status 2
  // the levels are not compared.
  const VolumeCase cases[] = {
      {{}, -1, -1, -1},
      {{"--sound-volume", "0"}, -1, 0, -1},
      {{"--music-volume=100", "--sound-volume", "35"}, -1, 35, 100},
      {{"--sound-volume", "101"}, 2, 0, 0},
      {{"--music-volume", "-1"}, 2, 0, 0},
      {{"--music-volume", "half"}, 2, 0, 0},
      {{"--sound-volume"}, 2, 0, 0},
  };
  for (const VolumeCase& c : cases) {
    std::vector<char*> argv{const_cast<char*>("kestravo")};
    for (const std::string& arg : c.args) argv.push_back(const_cast<char*>(arg.c_str()));
    LaunchOptions options;
    testing::internal::CaptureStderr();
    const int status = platform::sdl::ParseLaunchOptions(static_cast<int>(argv.size()), argv.data(), &options);
    testing::internal::GetCapturedStderr();
    ASSERT_EQ(status, c.status) << c.args.size();
    if (status != -1) continue;
    EXPECT_EQ(options.soundVolume, c.sound);
    EXPECT_EQ(options.musicVolume, c.music);
  }
}

TEST(VolumeChoice, ReadsOnlyWellFormedLevels) {
  using platform::ParseVolumeChoice;
  EXPECT_EQ(ParseVolumeChoice("sound 40\nmusic 0\n").sound, 40);
  EXPECT_EQ(ParseVolumeChoice("sound 40\r\nmusic 0\r\n").music, 0);  // as Windows writes lines
  // None of these holds a well-formed level. A number out of range is dropped, not pulled to the
  // nearest bound: 101 does not become 100. Text after the number spoils the line too, as in "4x"
  // and "40 50".
  for (const char* bad : {"", "sound\n", "sound 101\n", "sound -3\n", "sound 4x\n", "sound 40 50\n", "loud 40\n"}) {
    EXPECT_EQ(ParseVolumeChoice(bad).sound, platform::kVolumeUnset) << bad;
    EXPECT_EQ(ParseVolumeChoice(bad).music, platform::kVolumeUnset) << bad;
  }
  platform::VolumeChoice both;
  both.sound = 7;
  both.music = 100;
  // What FormatVolumeChoice writes must be readable by ParseVolumeChoice, so both levels make the
  // round trip.
  EXPECT_EQ(ParseVolumeChoice(platform::FormatVolumeChoice(both)).sound, 7);
  EXPECT_EQ(ParseVolumeChoice(platform::FormatVolumeChoice(both)).music, 100);
}

// Gives each test a config folder of its own under /tmp, so that saving a choice never touches the
// settings of whoever runs the tests.
class ScreenChoiceTest : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the folder's name over the X's, so this has to be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/kestravo-choice-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    const char* config = std::getenv("XDG_CONFIG_HOME");
    // Copied before setenv, which may invalidate the pointer from getenv. The flag keeps a
    // variable that was set but empty apart from one that was unset.
    if (config) saved_ = config, hadConfig_ = true;
    // Two levels that do not exist yet: both are made.
    setenv("XDG_CONFIG_HOME", (dir_ + "/new/config").c_str(), 1);
  }
  void TearDown() override {
    if (hadConfig_) setenv("XDG_CONFIG_HOME", saved_.c_str(), 1); else unsetenv("XDG_CONFIG_HOME");
    std::system(("rm -rf '" + dir_ + "'").c_str());
  }
  std::string dir_, saved_;
  bool hadConfig_ = false;
};

TEST_F(ScreenChoiceTest, KeepsTheChoiceInItsOwnFile) {
  // A missing file is no error, just no choice. The save that follows has to make the missing
  // folders itself.
  EXPECT_EQ(platform::sdl::LoadScreenChoice(), ScreenMode::kUnset);
  ASSERT_TRUE(platform::sdl::SaveScreenChoice(ScreenMode::kWindow));
  EXPECT_EQ(platform::sdl::ScreenChoicePath(), dir_ + "/new/config/kestravo/screen");
  EXPECT_EQ(platform::sdl::LoadScreenChoice(), ScreenMode::kWindow);
  ASSERT_TRUE(platform::sdl::SaveScreenChoice(ScreenMode::kFullScreen));
  EXPECT_EQ(platform::sdl::LoadScreenChoice(), ScreenMode::kFullScreen);
  std::ifstream in(platform::sdl::ScreenChoicePath());
  // The extra parentheses keep this from being read as the declaration of a function.
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The second save replaced the first; had it been appended, "window" would still stand before
  // it.
  EXPECT_EQ(text, "fullscreen\n");
}

TEST_F(ScreenChoiceTest, AnythingElseInTheFileIsNoChoice) {
  ASSERT_TRUE(platform::sdl::SaveScreenChoice(ScreenMode::kWindow));
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // load. It begins with "window", which shows that a matching start is not enough.
  std::ofstream(platform::sdl::ScreenChoicePath()) << "windowed please\n";
  EXPECT_EQ(platform::sdl::LoadScreenChoice(), ScreenMode::kUnset);
  // A relative XDG_CONFIG_HOME is ignored, as the base directory rules say:
  // the file is then looked for under HOME.
  setenv("XDG_CONFIG_HOME", "relative/config", 1);
  const char* home = std::getenv("HOME");
  // Copied for the same reason as in SetUp. TearDown restores only XDG_CONFIG_HOME, so this test
  // has to put HOME back itself.
  const std::string oldHome = home ? home : "";
  setenv("HOME", dir_.c_str(), 1);
  EXPECT_EQ(platform::sdl::ScreenChoicePath(), dir_ + "/.config/kestravo/screen");
  if (home) setenv("HOME", oldHome.c_str(), 1); else unsetenv("HOME");
}

// Only a regular file holds a choice, read at once and no further than a
// choice is long: a FIFO would hold start-up, /dev/zero would fill memory.
TEST_F(ScreenChoiceTest, AFifoOrADeviceIsNoChoiceAndIsReadAtOnce) {
  // Saving first makes the folders; the file is then removed so that other things can stand at its
  // path.
  ASSERT_TRUE(platform::sdl::SaveScreenChoice(ScreenMode::kWindow));
  const std::string path = platform::sdl::ScreenChoicePath();
  ASSERT_EQ(unlink(path.c_str()), 0);
  // Nobody writes to this FIFO, so a plain blocking open for reading would hang here.
  ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
  EXPECT_EQ(platform::sdl::LoadScreenChoice(), ScreenMode::kUnset);
  ASSERT_EQ(unlink(path.c_str()), 0);
  // The path is a link this time, so what counts is the kind of file it leads to.
  ASSERT_EQ(symlink("/dev/zero", path.c_str()), 0);
  EXPECT_EQ(platform::sdl::LoadScreenChoice(), ScreenMode::kUnset);
  ASSERT_EQ(unlink(path.c_str()), 0);
  // A valid word does follow, but only after 1 MiB of spaces. Skipping blanks without a limit
  // would find it and wrongly return a choice.
  std::ofstream(path) << std::string(1 << 20, ' ') << "window\n";  // far past any choice
  EXPECT_EQ(platform::sdl::LoadScreenChoice(), ScreenMode::kUnset);
}

// A level given at launch is used and remembered in the config folder; one
// not given comes from the last runs; none at all is 100.
TEST_F(ScreenChoiceTest, TheVolumesGivenAreKeptForTheNextStarts) {
  // The calls below build on each other: each one starts from the volume file the earlier ones
  // left, so their order matters.
  LaunchOptions none, quiet, soundOff;
  platform::sdl::ChooseVolume(none);
  EXPECT_EQ(platform::CurrentPlayerVolume().effects, 100);
  EXPECT_EQ(platform::CurrentPlayerVolume().music, 100);
  quiet.musicVolume = 20;
  platform::sdl::ChooseVolume(quiet);
  EXPECT_EQ(platform::CurrentPlayerVolume().effects, 100);
  EXPECT_EQ(platform::CurrentPlayerVolume().music, 20);
  soundOff.soundVolume = 0;
  // Only the sound level is given here, and the next call gives none. That effects are then 0 and
  // music still 20 shows that saving one level keeps the other, and that 0 is remembered as a
  // level and not taken for unset.
  platform::sdl::ChooseVolume(soundOff);
  platform::sdl::ChooseVolume(none);
  EXPECT_EQ(platform::CurrentPlayerVolume().effects, 0);
  EXPECT_EQ(platform::CurrentPlayerVolume().music, 20);
  std::ifstream in(dir_ + "/new/config/kestravo/volume");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "sound 0\nmusic 20\n");
  platform::ChoosePlayerVolume(none, "");
}

}  // namespace

namespace {

// The installed program keeps its score in the player's data directory;
// relative XDG values are ignored, and without an absolute HOME the
// account's home is used.
TEST(ScorePlace, TheInstalledProgramKeepsItsScoreInThePlayersDataDirectory) {
  // The end of the path decides, under any prefix: both /usr and /opt/x count. The name must match
  // whole, so kestravo-old does not.
  EXPECT_TRUE(platform::sdl::IsInstalledProgram("/usr/lib/games/kestravo"));
  EXPECT_TRUE(platform::sdl::IsInstalledProgram("/opt/x/lib/games/kestravo"));
  EXPECT_FALSE(platform::sdl::IsInstalledProgram("/home/me/kestravo/build"));
  EXPECT_FALSE(platform::sdl::IsInstalledProgram("/lib/games/kestravo-old"));
  const char* names[] = {"XDG_DATA_HOME", "HOME"};
  std::string saved[2];
  bool had[2];
  // Both variables are changed for each case below, so their values are copied first and put back
  // at the end.
  for (int i = 0; i < 2; ++i) {
    const char* value = std::getenv(names[i]);
    had[i] = value != nullptr;
    if (value) saved[i] = value;
  }
  const passwd* account = getpwuid(getuid());
  ASSERT_NE(account, nullptr);
  // The account's home differs between machines, so the expected path is built from the user
  // database, which does not depend on HOME.
  const std::string accountData = std::string(account->pw_dir) + "/.local/share/kestravo";
  // XDG_DATA_HOME gets only "/kestravo" added, HOME the longer "/.local/share/kestravo". A slash
  // at the end of HOME is not doubled, and an absolute HOME is used even if no such folder exists.
  struct Case {
    const char* data;  // null: unset
    const char* home;
    std::string expected;
  } cases[] = {
      {"/srv/data", "/home/p", "/srv/data/kestravo"},
      {"relative/data", "/home/p", "/home/p/.local/share/kestravo"},
      {"", "/home/p/", "/home/p/.local/share/kestravo"},
      {nullptr, "/nonexistent", "/nonexistent/.local/share/kestravo"},
      {nullptr, nullptr, accountData},
      {nullptr, "relative", accountData},
  };
  for (const Case& c : cases) {
    if (c.data) setenv("XDG_DATA_HOME", c.data, 1); else unsetenv("XDG_DATA_HOME");
    if (c.home) setenv("HOME", c.home, 1); else unsetenv("HOME");
    // Not fatal, so that after a mismatch the loop goes on and the variables are still restored
    // below.
    EXPECT_EQ(platform::sdl::PlayerDataDirectory(), c.expected) << (c.data ? c.data : "-") << " " << (c.home ? c.home : "-");
  }
  for (int i = 0; i < 2; ++i) {
    if (had[i]) setenv(names[i], saved[i].c_str(), 1); else unsetenv(names[i]);
  }
}

}  // namespace
