#include "platform/win32/launch.h"

#include "platform/shared/launch_options/volume_choice.h"
#include "platform/win32/player_folder.h"
#include "platform/win32/win32_window.h"
#include "platform/win32/window_place.h"
#include "platform/shared/windows/wide_text.h"

#include <shellapi.h>

namespace platform::win32 {
namespace {

// A handle the program was given for its output (a file, a pipe, the console
// of a program started from one); null when there is none.
HANDLE GivenOutput(DWORD which) {
  HANDLE handle = GetStdHandle(which);
  if (handle == nullptr || handle == INVALID_HANDLE_VALUE) return nullptr;
  return GetFileType(handle) == FILE_TYPE_UNKNOWN ? nullptr : handle;
}

bool WriteTo(HANDLE handle, const std::string& text) {
  DWORD mode = 0;
  if (GetConsoleMode(handle, &mode)) {
    // A console takes UTF-16 whatever its code page.
    const std::wstring wide = WideFromUtf8(text.c_str());
    DWORD written = 0;
    return WriteConsoleW(handle, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr) != 0;
  }
  DWORD written = 0;
  return WriteFile(handle, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) && written == text.size();
}

}  // namespace

std::vector<std::string> CommandLineArguments() {
  std::vector<std::string> words;
  int count = 0;
  LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (!wide) return words;
  for (int i = 1; i < count; ++i) words.push_back(Utf8FromWide(wide[i]));
  LocalFree(wide);
  return words;
}

void ShowLaunchText(const std::string& text, bool error) {
  const DWORD which = error ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE;
  if (HANDLE given = GivenOutput(which); given && WriteTo(given, text)) return;
  // A window program started from a command prompt has no output of its
  // own: it writes on the prompt's console.
  if (AttachConsole(ATTACH_PARENT_PROCESS)) {
    HANDLE console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                 nullptr, OPEN_EXISTING, 0, nullptr);
    const bool written = console != INVALID_HANDLE_VALUE && WriteTo(console, "\r\n" + text);
    if (console != INVALID_HANDLE_VALUE) CloseHandle(console);
    FreeConsole();
    if (written) return;
  }
  // Started from Explorer or a shortcut: a message box.
  const std::wstring wide = WideFromUtf8(text.c_str());
  MessageBoxW(nullptr, wide.c_str(), L"KESTRAVO", MB_OK | (error ? MB_ICONWARNING : MB_ICONINFORMATION));
}

std::string FullPath(const std::string& path) {
  if (path.empty()) return path;
  const std::wstring wide = WideFromUtf8(path.c_str());
  const DWORD size = GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
  if (size == 0) return path;
  std::wstring full(size, L'\0');
  const DWORD length = GetFullPathNameW(wide.c_str(), size, full.data(), nullptr);
  if (length == 0 || length >= size) return path;
  full.resize(length);
  return Utf8FromWide(full.c_str());
}

bool PrepareGameStart(std::string* error) {
  if (!ChooseWindowPlace(error)) return false;
  EnterPlayerFolderIfInstalled();
  const std::wstring folder = PlayerFolder();
  ChoosePlayerVolume(CurrentLaunchOptions(), folder.empty() ? std::string() : Utf8FromWide(folder.c_str()) + "\\volume");
  return true;
}

}  // namespace platform::win32
