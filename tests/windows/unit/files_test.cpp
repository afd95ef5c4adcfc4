// Files on Windows: wide paths from the game's UTF-8 names, the atomic save,
// and the program's own folder.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "base/app_path.h"
#include "platform/files.h"
#include "platform/shared/windows/held_file_retry.h"
#include "platform/shared/windows/wide_text.h"

#include <windows.h>

namespace {

// A folder of its own under the temporary folder, named in several scripts,
// removed with everything in it at the end.
class WindowsFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    wchar_t temp[MAX_PATH];
    ASSERT_GT(GetTempPathW(MAX_PATH, temp), 0u);
    folder_ = std::wstring(temp) + L"kestravo-\u00e9t\u00e9-\u30cf\u30a4\u30b9\u30b3\u30a2-" +
              std::to_wstring(GetCurrentProcessId());
    ASSERT_TRUE(CreateDirectoryW(folder_.c_str(), nullptr));
    utf8Folder_ = platform::Utf8FromWide(folder_.c_str());
  }
  void TearDown() override {
    for (const std::wstring& name : Names()) DeleteFileW((folder_ + L"\\" + name).c_str());
    RemoveDirectoryW(folder_.c_str());
  }

  std::vector<std::wstring> Names() const {
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((folder_ + L"\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
      const std::wstring name = found.cFileName;
      if (name != L"." && name != L"..") names.push_back(name);
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return names;
  }

  std::string Read(const std::string& path) {
    std::FILE* file = platform::OpenFile(path.c_str(), "rb");
    if (!file) return "<none>";
    std::string bytes;
    for (int c; (c = std::fgetc(file)) != EOF;) bytes += static_cast<char>(c);
    std::fclose(file);
    return bytes;
  }

  std::wstring folder_;
  std::string utf8Folder_;
};

TEST_F(WindowsFiles, AtomicSaveReplacesTheFileInAFolderOfAnyScriptAndLeavesNothingElse) {
  const std::string path = utf8Folder_ + "\\Set.giw";
  ASSERT_TRUE(platform::ReplaceFileAtomically(path.c_str(), "\x01\x02\x03\x04", 4));
  ASSERT_TRUE(platform::ReplaceFileAtomically(path.c_str(), "\x2a\x00\x00\x00", 4));
  EXPECT_EQ(Read(path), std::string("\x2a\x00\x00\x00", 4));
  EXPECT_EQ(Names(), std::vector<std::wstring>{L"Set.giw"});
}

TEST_F(WindowsFiles, AFailedSaveReportsFailureAndLeavesNoTemporaryFile) {
  // The target is a folder: the move cannot replace it.
  const std::wstring blocker = folder_ + L"\\Set.giw";
  ASSERT_TRUE(CreateDirectoryW(blocker.c_str(), nullptr));
  EXPECT_FALSE(platform::ReplaceFileAtomically((utf8Folder_ + "\\Set.giw").c_str(), "abcd", 4));
  EXPECT_EQ(Names(), std::vector<std::wstring>{L"Set.giw"});
  RemoveDirectoryW(blocker.c_str());
  // A folder that does not exist.
  EXPECT_FALSE(platform::ReplaceFileAtomically((utf8Folder_ + "\\missing\\Set.giw").c_str(), "abcd", 4));
}

// Another program holding Set.giw open at the moment of the save: one that
// shares everything (read, write, delete) must not stop the save; one that
// shares nothing makes it fail whole, and the next save, once the file is
// let go, writes the score.
TEST_F(WindowsFiles, ASaveGetsPastAProgramHoldingTheFileOpenWhereItCan) {
  const std::string path = utf8Folder_ + "\\Set.giw";
  const std::wstring wide = folder_ + L"\\Set.giw";
  ASSERT_TRUE(platform::ReplaceFileAtomically(path.c_str(), "\x00\x00\x00\x00", 4));

  HANDLE shared = CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(shared, INVALID_HANDLE_VALUE);
  EXPECT_TRUE(platform::ReplaceFileAtomically(path.c_str(), "\x0f\x00\x00\x00", 4));
  CloseHandle(shared);
  EXPECT_EQ(Read(path), std::string("\x0f\x00\x00\x00", 4));

  HANDLE exclusive = CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(exclusive, INVALID_HANDLE_VALUE);
  EXPECT_FALSE(platform::ReplaceFileAtomically(path.c_str(), "\x14\x00\x00\x00", 4));
  CloseHandle(exclusive);
  EXPECT_EQ(Read(path), std::string("\x0f\x00\x00\x00", 4));
  EXPECT_EQ(Names(), std::vector<std::wstring>{L"Set.giw"});
  EXPECT_TRUE(platform::ReplaceFileAtomically(path.c_str(), "\x14\x00\x00\x00", 4));
  EXPECT_EQ(Read(path), std::string("\x14\x00\x00\x00", 4));
}

TEST(HeldFileRetry, TriesAgainOnlyWhileTheFileIsHeldAndNotForever) {
  struct Case {
    std::vector<unsigned long> results;  // of each attempt in turn
    unsigned long expected;
    int attempts;
  };
  const std::vector<unsigned long> alwaysHeld(20, ERROR_SHARING_VIOLATION);
  const Case cases[] = {
      {{0}, 0, 1},
      {{ERROR_SHARING_VIOLATION, ERROR_ACCESS_DENIED, 0}, 0, 3},  // let go after two tries
      {{ERROR_LOCK_VIOLATION, 0}, 0, 2},
      {{ERROR_PATH_NOT_FOUND}, ERROR_PATH_NOT_FOUND, 1},         // nothing to wait for
      {{ERROR_SHARING_VIOLATION, ERROR_DISK_FULL}, ERROR_DISK_FULL, 2},
      {alwaysHeld, ERROR_SHARING_VIOLATION, platform::kHeldFileTries},
  };
  for (const Case& c : cases) {
    int attempts = 0, pauses = 0;
    const unsigned long result = platform::RetryWhileHeld(
        [&] { return c.results[static_cast<std::size_t>(attempts++)]; }, [&](unsigned) { ++pauses; });
    EXPECT_EQ(result, c.expected);
    EXPECT_EQ(attempts, c.attempts);
    EXPECT_EQ(pauses, c.attempts - 1);
  }
}

TEST_F(WindowsFiles, OpenFileTakesTheGamesBackslashesAndSlashesAlike) {
  ASSERT_TRUE(platform::ReplaceFileAtomically((utf8Folder_ + "\\Logo.bmp").c_str(), "BM", 2));
  EXPECT_EQ(Read(utf8Folder_ + "\\Logo.bmp"), "BM");
  EXPECT_EQ(Read(utf8Folder_ + "/Logo.bmp"), "BM");
  EXPECT_EQ(Read(utf8Folder_ + "\\Missing.bmp"), "<none>");
}

// Saves that overlap (games ending at once) each read, add to and replace
// one count under the lock; none may be lost. Threads stand in for games:
// the lock is the system's named object, the same across processes; half
// name the file with slashes, which must be the same lock.
TEST_F(WindowsFiles, SavesUnderTheLockLoseNothing) {
  constexpr int kSavers = 8;
  constexpr int kRounds = 40;
  struct Saver {
    std::string path;
    int failures = 0;
  };
  std::vector<Saver> savers(kSavers);
  for (int i = 0; i < kSavers; ++i) {
    savers[i].path = utf8Folder_ + (i % 2 ? "\\count.bin" : "/count.bin");
  }
  ASSERT_TRUE(platform::ReplaceFileAtomically(savers[0].path.c_str(), "\0\0\0\0", 4));
  auto save = [](void* data) -> DWORD {
    Saver* saver = static_cast<Saver*>(data);
    for (int round = 0; round < kRounds; ++round) {
      const platform::FileLock lock(saver->path.c_str());
      unsigned count = 0;
      if (platform::ReadSmallFile(saver->path.c_str(), &count, sizeof count) != 4) ++saver->failures;
      ++count;
      if (!platform::ReplaceFileAtomically(saver->path.c_str(), &count, sizeof count)) ++saver->failures;
    }
    return 0;
  };
  std::vector<HANDLE> threads;
  for (Saver& saver : savers) {
    threads.push_back(CreateThread(nullptr, 0, save, &saver, 0, nullptr));
    ASSERT_NE(threads.back(), nullptr);
  }
  WaitForMultipleObjects(static_cast<DWORD>(threads.size()), threads.data(), TRUE, INFINITE);
  for (HANDLE thread : threads) CloseHandle(thread);
  for (const Saver& saver : savers) EXPECT_EQ(saver.failures, 0);
  unsigned count = 0;
  ASSERT_EQ(platform::ReadSmallFile(savers[0].path.c_str(), &count, sizeof count), 4);
  EXPECT_EQ(count, unsigned(kSavers * kRounds));
  EXPECT_EQ(Names(), std::vector<std::wstring>{L"count.bin"});
}

TEST(WindowsProgramPath, TheAppPathIsTheProgramsFolderWithItsSeparator) {
  wchar_t module[MAX_PATH];
  ASSERT_GT(GetModuleFileNameW(nullptr, module, MAX_PATH), 0u);
  std::string expected = platform::Utf8FromWide(module);
  expected.erase(expected.rfind('\\') + 1);
  EXPECT_EQ(std::string(GetAppPath()), expected);
}

}  // namespace
