// kestravo-launcher.exe: what the Start menu entry runs. The game keeps its
// high score (Set.giw) in its current directory, and the folder it is
// installed in belongs to the administrator; so the launcher makes the
// player's own folder %LOCALAPPDATA%\KESTRAVO and starts kestravo.exe, from
// beside itself, in there.
#include <windows.h>
#include <shlobj.h>

#include <string>
#include <vector>

namespace {

std::wstring ProgramFolder() {
  std::vector<wchar_t> path(MAX_PATH);
  for (;;) {
    const DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (n == 0) return L"";
    if (n < path.size()) break;
    path.resize(path.size() * 2);
  }
  std::wstring folder(path.data());
  const std::size_t slash = folder.find_last_of(L"\\/");
  return slash == std::wstring::npos ? L"" : folder.substr(0, slash + 1);
}

std::wstring DataFolder() {
  PWSTR local = nullptr;
  std::wstring folder;
  if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_LocalAppData, KF_FLAG_CREATE, nullptr, &local))) {
    folder = std::wstring(local) + L"\\KESTRAVO";
  }
  CoTaskMemFree(local);
  if (folder.empty()) return L"";
  if (!CreateDirectoryW(folder.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) return L"";
  return folder;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int show) {
  const std::wstring game = ProgramFolder() + L"kestravo.exe";
  const std::wstring data = DataFolder();
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = static_cast<WORD>(show);
  PROCESS_INFORMATION process{};
  std::wstring command = L"\"" + game + L"\"";
  if (!CreateProcessW(game.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      data.empty() ? nullptr : data.c_str(), &startup, &process)) {
    MessageBoxW(nullptr, L"kestravo.exe could not be started.", L"KESTRAVO", MB_OK | MB_ICONERROR);
    return 1;
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return 0;
}
