/*
 * Tells whether the running executable sits in a folder recorded by an installer, and if so makes
 * a per-user folder the current directory. The executable's folder is compared with the
 * InstallLocation read from up to four registry places, after both paths are brought to one
 * spelling. Helpers report failure as an empty string, which matches no folder, so a failed lookup
 * leaves the current directory alone.
 */
#include "platform/win32/player_folder.h"

#include <vector>

#include "platform/win32/win32_window.h"

#include <shlobj.h>

namespace platform::win32 {
namespace {

// The registry key the installer writes its uninstaller's entry under.
constexpr const wchar_t* kUninstallKey = L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\KESTRAVO";

std::wstring KnownFolder(REFKNOWNFOLDERID id) {
  PWSTR path = nullptr;
  std::wstring folder;
  if (SUCCEEDED(SHGetKnownFolderPath(id, KF_FLAG_CREATE, nullptr, &path)) && path) folder = path;
  // Freed on failure too, as the shell call requires; a null pointer is harmless here.
  CoTaskMemFree(path);
  return folder;
}

std::wstring Normalised(const std::wstring& folder) {
  std::wstring out = folder;
  for (wchar_t& c : out)
    if (c == L'/') c = L'\\';
  while (out.size() > 3 && out.back() == L'\\') out.pop_back();
  // "C:\Progra~1\..." and "C:\Program Files\..." are one folder.
  std::vector<wchar_t> full(32768);
  const DWORD n = GetLongPathNameW(out.c_str(), full.data(), static_cast<DWORD>(full.size()));
  // A path that does not exist gives 0 and keeps its spelling as given.
  if (n > 0 && n < full.size()) out.assign(full.data(), n);
  return out;
}

std::wstring ProgramFolder() {
  std::vector<wchar_t> path(MAX_PATH);
  for (;;) {
    const DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (n == 0) return L"";
    // A truncated path returns the full buffer size, so equality means trying again with double
    // the room: 260, then 520.
    if (n < path.size()) break;
    path.resize(path.size() * 2);
  }
  std::wstring folder(path.data());
  const std::size_t slash = folder.find_last_of(L"\\/");
  return slash == std::wstring::npos ? L"" : folder.substr(0, slash);
}

std::wstring InstallLocation(HKEY root, REGSAM view) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(root, kUninstallKey, 0, KEY_QUERY_VALUE | view, &key) != ERROR_SUCCESS) return L"";
  std::vector<wchar_t> value(32768);
  DWORD type = 0, bytes = static_cast<DWORD>(value.size() * sizeof(wchar_t));
  const LONG status =
      RegQueryValueExW(key, L"InstallLocation", nullptr, &type, reinterpret_cast<BYTE*>(value.data()), &bytes);
  RegCloseKey(key);
  if (status != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ)) return L"";
  // Registry strings may be stored without a terminator; this bounds one that fills the buffer,
  // and the zero fill ends shorter ones.
  value.back() = L'\0';
  return value.data();
}

}  // namespace

std::wstring PlayerFolder() {
  for (const KNOWNFOLDERID* id : {&FOLDERID_LocalAppData, &FOLDERID_RoamingAppData}) {
    const std::wstring base = KnownFolder(*id);
    if (base.empty()) continue;
    const std::wstring folder = base + L"\\KESTRAVO";
    if (CreateDirectoryW(folder.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS) return folder;
  }
  return L"";
}

bool SameFolder(const std::wstring& a, const std::wstring& b) {
  // Without this, a missing registry entry and an unknown program folder would count as the same.
  if (a.empty() || b.empty()) return false;
  const std::wstring x = Normalised(a), y = Normalised(b);
  return CompareStringOrdinal(x.c_str(), static_cast<int>(x.size()), y.c_str(), static_cast<int>(y.size()), TRUE) ==
         CSTR_EQUAL;
}

bool IsInstalledFolder(const std::wstring& folder) {
  for (HKEY root : {HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER})
    for (REGSAM view : {KEY_WOW64_64KEY, KEY_WOW64_32KEY})
      if (SameFolder(InstallLocation(root, view), folder)) return true;
  return false;
}

// Relative paths used after this call resolve in the player's folder, so those from the command
// line must be made whole first.
void EnterPlayerFolderIfInstalled() {
  if (!IsInstalledFolder(ProgramFolder())) return;
  const std::wstring folder = PlayerFolder();
  if (!folder.empty()) SetCurrentDirectoryW(folder.c_str());
}

}  // namespace platform::win32
