// Where the game keeps the player's own files on Windows.
//
// The installed game (the folder the installer recorded as its
// InstallLocation) runs in %LOCALAPPDATA%\KESTRAVO however it is started:
// its own folder under Program Files is not the player's to write, and the
// high score in the current directory would be lost. The unpacked zip keeps
// its high score in the folder it is started in, as it always has. The choice
// of window or full screen lives in %LOCALAPPDATA%\KESTRAVO either way.
#pragma once

#include <string>

namespace platform::win32 {

// %LOCALAPPDATA%\KESTRAVO (else %APPDATA%\KESTRAVO), made when missing; empty
// when neither can be found or made.
std::wstring PlayerFolder();

// Whether `folder` (the game's own, with or without a final backslash) is
// where an installer put the game, by the InstallLocation in the
// uninstaller's registry entry.
bool IsInstalledFolder(const std::wstring& folder);

// Same folder, told apart from another by Windows' rules: case and a final
// separator do not count, and either slash separates.
bool SameFolder(const std::wstring& a, const std::wstring& b);

// The installed game moves into the player's folder; anything else stays
// in the current directory.
void EnterPlayerFolderIfInstalled();

}  // namespace platform::win32
