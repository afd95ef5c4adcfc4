#include "base/settings_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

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
  Write({1, 2, 3, 4, 5, 6, 7, 8});
  HighScore = 250;
  SaveSettings();
  EXPECT_EQ(Read(), (Bytes{0xFA, 0, 0, 0}));
  HighScore = -1;
  SaveSettings();
  EXPECT_EQ(Read(), (Bytes{0xFF, 0xFF, 0xFF, 0xFF}));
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
