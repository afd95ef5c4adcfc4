// The installed game is told from the unpacked zip by the folder the
// installer recorded.
#include <gtest/gtest.h>

#include <string>

#include "platform/win32/player_folder.h"

#include <windows.h>

namespace {

using platform::win32::IsInstalledFolder;
using platform::win32::SameFolder;

// Checks the folder comparison on plain strings first, then the installed-folder lookup against
// the real registry. Case, including that of accented letters, slash direction and a trailing
// separator must not matter, but a longer name with the same beginning is another folder, and two
// empty paths do not match.
TEST(PlayerFolder, OneFolderHoweverItIsSpelt) {
  EXPECT_TRUE(SameFolder(L"C:\\Program Files\\KESTRAVO", L"C:\\Program Files\\KESTRAVO"));
  EXPECT_TRUE(SameFolder(L"C:\\Program Files\\KESTRAVO\\", L"c:\\program files\\kestravo"));
  EXPECT_TRUE(SameFolder(L"C:/Games/KESTRAVO", L"C:\\Games\\KESTRAVO\\"));
  EXPECT_TRUE(SameFolder(L"D:\\Spiele J\u00fcrgen\\KESTRAVO", L"d:\\SPIELE J\u00dcRGEN\\kestravo"));
  EXPECT_FALSE(SameFolder(L"C:\\Program Files\\KESTRAVO", L"C:\\Program Files\\KESTRAVO2"));
  EXPECT_FALSE(SameFolder(L"C:\\Users\\me\\Downloads\\kestravo-1.1.0-win64", L"C:\\Program Files\\KESTRAVO"));
  EXPECT_FALSE(SameFolder(L"", L""));
}

TEST(PlayerFolder, InstalledWhereTheUninstallEntrySaysSo) {
  const wchar_t* key = L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\KESTRAVO";
  HKEY existing = nullptr;
  // The test writes and then deletes this key, so an entry already there would be lost; the test
  // is skipped instead.
  if (RegOpenKeyExW(HKEY_CURRENT_USER, key, 0, KEY_READ, &existing) == ERROR_SUCCESS) {
    RegCloseKey(existing);
    GTEST_SKIP() << "a KESTRAVO entry is there already";
  }
  const std::wstring folder = L"C:\\Games\\KESTRAVO-test";
  EXPECT_FALSE(IsInstalledFolder(folder));
  HKEY created = nullptr;
  ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, key, 0, nullptr, 0, KEY_WRITE, nullptr, &created, nullptr),
            ERROR_SUCCESS);
  // The size is in bytes and includes the terminating null: 22 characters make (22 + 1) * 2 = 46.
  RegSetValueExW(created, L"InstallLocation", 0, REG_SZ, reinterpret_cast<const BYTE*>(folder.c_str()),
                 static_cast<DWORD>((folder.size() + 1) * sizeof(wchar_t)));
  RegCloseKey(created);
  EXPECT_TRUE(IsInstalledFolder(L"c:\\games\\kestravo-test\\"));
  EXPECT_FALSE(IsInstalledFolder(L"C:\\Games\\elsewhere"));
  // The checks above are EXPECTs, so a failing one still reaches this removal.
  RegDeleteKeyW(HKEY_CURRENT_USER, key);
  EXPECT_FALSE(IsInstalledFolder(folder));
}

}  // namespace
