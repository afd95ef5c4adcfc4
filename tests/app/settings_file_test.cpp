#include "base/settings_file.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// Each test runs in a directory of its own, as the game runs in whatever
// directory it was started from.
class SettingsFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/kestravo-settings-XXXXXX";
    dir_ = mkdtemp(pattern);
    getcwd(previous_, sizeof previous_);
    ASSERT_EQ(chdir(dir_.c_str()), 0);
    HighScore = 100;
  }
  void TearDown() override {
    chdir(previous_);
    std::system(("rm -rf " + dir_).c_str());
  }
  static void Write(const Bytes& bytes) {
    std::ofstream("Set.giw", std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  }
  static Bytes Read() {
    std::ifstream in("Set.giw", std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  std::string dir_;
  char previous_[4096];
};

TEST_F(SettingsFileTest, MissingFileIsCreatedEmptyAndKeepsTheDefault) {
  LoadSettings();
  EXPECT_EQ(HighScore, 100);
  struct stat info;
  ASSERT_EQ(stat("Set.giw", &info), 0);
  EXPECT_EQ(info.st_size, 0);
  SaveSettings();
  EXPECT_EQ(Read(), (Bytes{0x64, 0, 0, 0}));
}

TEST_F(SettingsFileTest, ReadsLittleEndianBytesOverTheDefault) {
  struct Case {
    Bytes file;
    int expected;
  } cases[] = {
      {{}, 100},
      {{0x2C, 0x01, 0x00, 0x00}, 300},
      {{0xC8}, 200},
      {{0x10, 0x27}, 10000},
      {{0x01, 0x02, 0x03}, 0x030201},
      {{0xFF, 0xFF, 0xFF, 0xFF}, -1},
      {{0x05, 0x00, 0x00, 0x00, 0xAA, 0xBB, 0xCC, 0xDD}, 5},
  };
  for (const Case& c : cases) {
    HighScore = 100;
    Write(c.file);
    LoadSettings();
    EXPECT_EQ(HighScore, c.expected) << c.file.size() << " bytes";
  }
}

TEST_F(SettingsFileTest, SavingReplacesALongerFileWithExactlyFourBytes) {
  Write({1, 0, 0, 0, 5, 6, 7, 8});
  HighScore = 250;
  SaveSettings();
  EXPECT_EQ(Read(), (Bytes{0xFA, 0, 0, 0}));
  HighScore = 0x7FFFFFFF;
  SaveSettings();
  EXPECT_EQ(Read(), (Bytes{0xFF, 0xFF, 0xFF, 0x7F}));
}

// A game killed while saving leaves its temporary file: the next start
// removes those of our own naming that are older than it, and nothing else.
TEST_F(SettingsFileTest, StaleTemporaryFilesOfOursAreRemovedAtStart) {
  const char* stale = ".Set.giw.Ab12Cd";
  const char* keep[] = {".Set.giw.Fresh1", ".Set.giw.toolong7", ".Other.giw.Ab12Cd", "Set.giw.Ab12Cd"};
  for (const char* name : keep) std::ofstream(name) << "x";
  std::ofstream(stale) << "x";
  ASSERT_EQ(mkdir(".Set.giw.Dir123", 0755), 0);
  const time_t hourAgo = time(nullptr) - 3600;
  const struct timespec old[2] = {{hourAgo, 0}, {hourAgo, 0}};
  for (const char* name : {stale, ".Set.giw.toolong7", ".Other.giw.Ab12Cd", "Set.giw.Ab12Cd", ".Set.giw.Dir123"})
    ASSERT_EQ(utimensat(AT_FDCWD, name, old, 0), 0);
  LoadSettings();
  EXPECT_NE(access(stale, F_OK), 0);
  for (const char* name : keep) EXPECT_EQ(access(name, F_OK), 0) << name;
  EXPECT_EQ(access(".Set.giw.Dir123", F_OK), 0);
}

// Two games in one directory: the one that quits last keeps the other's
// higher score, and its own when that is the higher.
TEST_F(SettingsFileTest, AHigherScoreSavedMeanwhileIsKept) {
  LoadSettings();  // both games start on an empty file
  Write({0xE8, 0x03, 0, 0});  // the other game quit with 1000
  HighScore = 500;
  SaveSettings();
  EXPECT_EQ(Read(), (Bytes{0xE8, 0x03, 0, 0}));
  EXPECT_EQ(HighScore, 1000);
  HighScore = 1200;
  SaveSettings();
  EXPECT_EQ(Read(), (Bytes{0xB0, 0x04, 0, 0}));
}

// Anything but a regular file reads as no file, at once: a FIFO would
// otherwise wait for a writer for ever.
TEST_F(SettingsFileTest, AFifoReadsAsUnreadableWithoutWaiting) {
  ASSERT_EQ(mkfifo("Set.giw", 0644), 0);
  LoadSettings();
  EXPECT_EQ(HighScore, 100);
  struct stat info;
  ASSERT_EQ(lstat("Set.giw", &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

TEST_F(SettingsFileTest, ADanglingSymlinkIsNotFollowedAndALiveOneIsRead) {
  ASSERT_EQ(symlink("elsewhere", "Set.giw"), 0);
  LoadSettings();
  EXPECT_EQ(HighScore, 100);
  EXPECT_NE(access("elsewhere", F_OK), 0) << "the link's target was created";
  std::ofstream("elsewhere", std::ios::binary) << std::string("\x2c\x01\x00\x00", 4);
  LoadSettings();
  EXPECT_EQ(HighScore, 300);
}

// Runs `body` in a child process without root's privileges (as nobody when
// the tests run as root, where permission bits stop nothing); true when it
// exited with 0.
bool AsAnOrdinaryUser(const std::function<int()>& body) {
  const pid_t child = fork();
  if (child == 0) {
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(2);
    _exit(body());
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A file the player could not write in place is not replaced through the
// directory's permission; a writable one keeps its mode.
TEST_F(SettingsFileTest, AFileWeMayNotWriteIsLeftAloneAndTheModeIsKept) {
  ASSERT_EQ(chmod(".", 0777), 0);
  struct Case {
    mode_t mode;
    bool replaced;
  } cases[] = {{0000, false}, {0444, false}, {0640, true}, {0606, true}};
  for (const Case& c : cases) {
    unlink("Set.giw");
    Write({0xE8, 0x03, 0, 0});
    ASSERT_EQ(chmod("Set.giw", c.mode), 0);
    if (geteuid() == 0) {
      // Someone else's when unreadable, the player's own otherwise.
      const uid_t owner = c.mode == 0000 ? 0 : 65534;
      ASSERT_EQ(chown("Set.giw", owner, owner), 0);
    }
    ASSERT_TRUE(AsAnOrdinaryUser([] {
      HighScore = 100;
      LoadSettings();
      HighScore = 2000;
      SaveSettings();
      return 0;
    }));
    struct stat info;
    ASSERT_EQ(stat("Set.giw", &info), 0);
    EXPECT_EQ(info.st_mode & 07777, c.mode) << std::oct << c.mode;
    chmod("Set.giw", 0644);
    EXPECT_EQ(Read(), c.replaced ? (Bytes{0xD0, 0x07, 0, 0}) : (Bytes{0xE8, 0x03, 0, 0})) << std::oct << c.mode;
  }
}

// Games ending at the same moment (a logout ends every game of the session):
// each re-reads the file, keeps the higher score and replaces the file, and
// no replacement may drop a higher score another game saved meanwhile. Each
// round, every saver is held at a gate until all are ready, so their saves
// overlap as closely as processes can.
TEST_F(SettingsFileTest, ManyGamesSavingAtOnceKeepTheHighestScore) {
  constexpr int kSavers = 8;
  constexpr int kRounds = 100;
  int lost = 0;
  for (int round = 0; round < kRounds && lost < 5; ++round) {
    unlink("Set.giw");
    Write({0x64, 0, 0, 0});
    int gate[2];
    ASSERT_EQ(pipe(gate), 0);
    std::vector<pid_t> savers;
    for (int i = 0; i < kSavers; ++i) {
      const pid_t child = fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        close(gate[1]);
        HighScore = 100;
        LoadSettings();
        // The scores of this round's games, the highest in turn at each place.
        HighScore = 101 + (i + round) % kSavers;
        char c;
        while (read(gate[0], &c, 1) < 0) {
        }
        SaveSettings();
        _exit(0);
      }
      savers.push_back(child);
    }
    close(gate[0]);
    close(gate[1]);  // opens the gate: every saver's read returns at once
    for (pid_t child : savers) {
      int status = 0;
      ASSERT_EQ(waitpid(child, &status, 0), child);
      ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    if (Read() != Bytes{100 + kSavers, 0, 0, 0}) ++lost;
  }
  EXPECT_EQ(lost, 0) << "rounds that lost the highest score";
}

// A symlink at the file's place is the player's: the save goes to the file
// it leads to, and the link stays. A link to anything but a regular file
// (/dev/null, a FIFO) is left as it is, and so is what it leads to.
TEST_F(SettingsFileTest, ASaveThroughASymlinkUpdatesItsTarget) {
  ASSERT_EQ(mkdir("scores", 0755), 0);
  std::ofstream("scores/mine.giw", std::ios::binary) << std::string("\x2c\x01\x00\x00", 4);
  ASSERT_EQ(chmod("scores/mine.giw", 0640), 0);
  ASSERT_EQ(symlink("scores/mine.giw", "Set.giw"), 0);
  LoadSettings();
  EXPECT_EQ(HighScore, 300);
  HighScore = 1000;
  SaveSettings();
  struct stat info;
  ASSERT_EQ(lstat("Set.giw", &info), 0);
  EXPECT_TRUE(S_ISLNK(info.st_mode)) << "the link was replaced";
  EXPECT_EQ(Read(), (Bytes{0xE8, 0x03, 0, 0}));
  ASSERT_EQ(stat("scores/mine.giw", &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  // A second link to the first leads to the same file.
  ASSERT_EQ(symlink("../Set.giw", "scores/Set.giw"), 0);
  ASSERT_EQ(chdir("scores"), 0);
  HighScore = 1200;
  SaveSettings();
  ASSERT_EQ(chdir(".."), 0);
  EXPECT_EQ(Read(), (Bytes{0xB0, 0x04, 0, 0}));
  EXPECT_EQ(std::system("test -z \"$(ls -A scores | grep -v -e '^mine.giw$' -e '^Set.giw$')\""), 0);

  ASSERT_EQ(mkfifo("fifo", 0644), 0);
  for (const char* special : {"/dev/null", "fifo"}) {
    unlink("Set.giw");
    ASSERT_EQ(symlink(special, "Set.giw"), 0);
    HighScore = 100;
    LoadSettings();
    HighScore = 2000;
    SaveSettings();
    ASSERT_EQ(lstat("Set.giw", &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode)) << special;
    ASSERT_EQ(stat(special, &info), 0);
    EXPECT_FALSE(S_ISREG(info.st_mode)) << special;
  }
}

// The classic shared layout: a score file the player may write, in a
// directory only its owner may add files to. No temporary file can be made
// there, so the file is written where it is.
TEST_F(SettingsFileTest, AWritableFileInADirectoryWeMayNotWriteIsWrittenInPlace) {
  Write({0xE8, 0x03, 0, 0, 9, 9});
  ASSERT_EQ(chmod("Set.giw", 0664), 0);
  if (geteuid() == 0) {
    // Root's directory, the player's file.
    ASSERT_EQ(chmod(".", 0755), 0);
    ASSERT_EQ(chown("Set.giw", 65534, 65534), 0);
  } else {
    ASSERT_EQ(chmod(".", 0555), 0);
  }
  struct stat before;
  ASSERT_EQ(stat("Set.giw", &before), 0);
  ASSERT_TRUE(AsAnOrdinaryUser([] {
    HighScore = 100;
    LoadSettings();
    if (HighScore != 1000) return 1;
    HighScore = 2000;
    SaveSettings();
    return 0;
  }));
  chmod(".", 0755);
  EXPECT_EQ(Read(), (Bytes{0xD0, 0x07, 0, 0}));
  struct stat after;
  ASSERT_EQ(stat("Set.giw", &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_mode & 07777, 0664u);
  EXPECT_EQ(std::system("test -z \"$(ls -A | grep -v '^Set.giw$')\""), 0);
}

TEST_F(SettingsFileTest, AFailedSaveIsSilentAndLeavesNoTemporaryFiles) {
  // A directory in the file's place cannot be replaced by a file.
  ASSERT_EQ(mkdir("Set.giw", 0755), 0);
  LoadSettings();
  EXPECT_EQ(HighScore, 100);
  SaveSettings();
  struct stat info;
  ASSERT_EQ(stat("Set.giw", &info), 0);
  EXPECT_TRUE(S_ISDIR(info.st_mode));
  EXPECT_EQ(std::system("test -z \"$(ls -A | grep -v '^Set.giw$')\""), 0);
}

TEST_F(SettingsFileTest, ADirectoryThatCannotBeWrittenKeepsTheDefault) {
  // A working directory that no longer exists refuses every new file, even
  // for a privileged user.
  ASSERT_EQ(mkdir("gone", 0755), 0);
  ASSERT_EQ(chdir("gone"), 0);
  ASSERT_EQ(rmdir("../gone"), 0);
  LoadSettings();
  EXPECT_EQ(HighScore, 100);
  SaveSettings();  // silent
  EXPECT_EQ(HighScore, 100);
}

}  // namespace
