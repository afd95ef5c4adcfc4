// The settings file where it cannot be written: a read-only directory, a
// directory in the file's place, a working directory that was removed, a full
// disk. In every case the game says nothing, plays on and ends normally, and
// a file that was there keeps its old bytes whole.
#include <dirent.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "headless_process.h"

namespace reliability {
namespace {

// Plays a whole game, then quits with Escape, which saves the high score.
constexpr int kEscapePass = 6500;
const std::string kQuitLater = OneGameScript(kEscapePass);

const std::string kScore300("\x2c\x01\x00\x00", 4);

// Names in the directory other than the settings file: a failed save must
// leave no temporary file behind.
std::string OtherEntries(const std::string& dir) {
  std::string names;
  if (DIR* d = opendir(dir.c_str())) {
    while (dirent* e = readdir(d)) {
      std::string name = e->d_name;
      if (name != "." && name != ".." && name != "Set.giw" && name != "filler") names += name + " ";
    }
    closedir(d);
  }
  return names;
}

void ExpectQuietRunToTheEnd(const HeadlessResult& run, long long highScore) {
  EXPECT_EQ(run.signal, 0) << run.errors;
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  const std::vector<std::string> boxes = Events(run, "box");
  EXPECT_TRUE(boxes.empty()) << boxes.front();
  EXPECT_TRUE(Events(run, "save").empty()) << "a save that cannot have been written was reported";
  ASSERT_EQ(Events(run, "exit").size(), 1u);
  EXPECT_TRUE(PlayedAGame(run));
  const std::string last = LastPass(run);
  EXPECT_EQ(Field(last, "pass"), kEscapePass - 1);
  EXPECT_EQ(Field(last, "HighScore"), highScore);
}

// Makes `dir` read-only for this process and its children. Permission bits do
// not stop a privileged user, so as root the directory is bind-mounted
// read-only in a mount namespace of the child's own.
// (Without that privilege the file is made read-only as well: a file we may
// write is written in place even in a directory that takes no new file.)
bool MakeReadOnly(const std::string& dir) {
  if (geteuid() != 0) {
    chmod((dir + "/Set.giw").c_str(), 0444);  // where there is one
    return chmod(dir.c_str(), 0555) == 0;
  }
  if (unshare(CLONE_NEWNS) != 0) return false;
  if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
  if (mount(dir.c_str(), dir.c_str(), nullptr, MS_BIND, nullptr) != 0) return false;
  return mount(nullptr, dir.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
}

class SettingsFaultTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = MakeTempDir("settings-fault");
    ASSERT_FALSE(dir_.empty());
  }
  void TearDown() override { RemoveTree(dir_); }
  std::string Path(const char* name) const { return dir_ + "/" + name; }
  std::string dir_;
};

TEST_F(SettingsFaultTest, ADirectoryNamedLikeTheFileIsLeftAlone) {
  ASSERT_EQ(mkdir(Path("Set.giw").c_str(), 0755), 0);
  HeadlessResult run = RunHeadless(kQuitLater, dir_);
  ExpectQuietRunToTheEnd(run, 100);
  struct stat info;
  ASSERT_EQ(stat(Path("Set.giw").c_str(), &info), 0);
  EXPECT_TRUE(S_ISDIR(info.st_mode));
  EXPECT_EQ(OtherEntries(dir_), "");
}

TEST_F(SettingsFaultTest, AReadOnlyDirectoryKeepsTheFileAndItsScore) {
  WriteFileBytes(Path("Set.giw"), kScore300);
  HeadlessResult run = RunHeadless(kQuitLater, dir_, {}, [this] { return MakeReadOnly(dir_); });
  if (run.skipped) GTEST_SKIP() << "cannot make a directory read-only here";
  ExpectQuietRunToTheEnd(run, 300);
  EXPECT_EQ(ReadFileBytes(Path("Set.giw")), kScore300);
  EXPECT_EQ(OtherEntries(dir_), "");
}

TEST_F(SettingsFaultTest, AReadOnlyDirectoryWithoutTheFileKeepsTheDefault) {
  // Nothing can be created under /proc, not even by a privileged user.
  HeadlessResult run = RunHeadless(kQuitLater, "/proc");
  ExpectQuietRunToTheEnd(run, 100);
}

TEST_F(SettingsFaultTest, AWorkingDirectoryThatWasRemovedIsNoObstacle) {
  const std::string gone = Path("gone");
  HeadlessResult run = RunHeadless(kQuitLater, "", {}, [gone] {
    return mkdir(gone.c_str(), 0755) == 0 && chdir(gone.c_str()) == 0 && rmdir(gone.c_str()) == 0;
  });
  ASSERT_FALSE(run.skipped);
  ExpectQuietRunToTheEnd(run, 100);
}

TEST_F(SettingsFaultTest, AFileSizeLimitCutsNoSettingsFileShort) {
  // The kernel refuses to write a regular file past the limit, for every
  // user, the way a full disk refuses a write: the save stops after the
  // first byte. The old file must come through whole.
  WriteFileBytes(Path("Set.giw"), kScore300);
  HeadlessResult run = RunHeadless(kQuitLater, dir_, {}, [] {
    signal(SIGXFSZ, SIG_IGN);  // an error from write, not the end of the program
    rlimit limit{1, 1};
    return setrlimit(RLIMIT_FSIZE, &limit) == 0;
  });
  ASSERT_FALSE(run.skipped);
  ExpectQuietRunToTheEnd(run, 300);
  EXPECT_EQ(ReadFileBytes(Path("Set.giw")), kScore300);
  EXPECT_EQ(OtherEntries(dir_), "");
}

TEST_F(SettingsFaultTest, AFullDiskCutsNoSettingsFileShort) {
  // A small tmpfs filled to the last block, mounted in a mount namespace of
  // this test's own (which needs the privilege to mount).
  if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
      mount("kestravo-full", dir_.c_str(), "tmpfs", 0, "size=64k") != 0) {
    GTEST_SKIP() << "cannot mount a small file system here";
  }
  WriteFileBytes(Path("Set.giw"), kScore300);
  {
    // Fill every block that is left.
    std::string block(4096, 'x');
    FILE* filler = fopen(Path("filler").c_str(), "wb");
    ASSERT_NE(filler, nullptr);
    setvbuf(filler, nullptr, _IONBF, 0);
    while (fwrite(block.data(), 1, block.size(), filler) == block.size()) {
    }
    fwrite(block.data(), 1, 1, filler);
    fclose(filler);
  }
  HeadlessResult run = RunHeadless(kQuitLater, dir_);
  ExpectQuietRunToTheEnd(run, 300);
  EXPECT_EQ(ReadFileBytes(Path("Set.giw")), kScore300);
  EXPECT_EQ(OtherEntries(dir_), "");
  umount2(dir_.c_str(), MNT_DETACH);
}

}  // namespace
}  // namespace reliability
