// Files on Windows: paths are UTF-8 in the game and wide strings to the
// system, so a folder named in any script works.
#include "platform/files.h"

#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/shared/windows/wide_text.h"

#include <windows.h>

namespace platform {

std::FILE* OpenFile(const char* path, const char* mode) {
  if (!path || !mode) return nullptr;
  const std::wstring wide = WidePath(path);
  const std::wstring wideMode = WideFromUtf8(mode);
  return _wfopen(wide.c_str(), wideMode.c_str());
}

long ReadSmallFile(const char* path, void* data, std::size_t size) {
  const std::wstring wide = WidePath(path);
  if (wide.empty()) return -1;
  HANDLE file = CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return -1;
  // A pipe or a device named like the file is no settings file.
  if (GetFileType(file) != FILE_TYPE_DISK) {
    CloseHandle(file);
    return -1;
  }
  std::size_t got = 0;
  bool ok = true;
  while (got < size) {
    DWORD chunk = 0;
    const DWORD want = size - got > 0x10000000 ? 0x10000000 : static_cast<DWORD>(size - got);
    if (!ReadFile(file, static_cast<char*>(data) + got, want, &chunk, nullptr)) {
      ok = false;
      break;
    }
    if (chunk == 0) break;
    got += chunk;
  }
  CloseHandle(file);
  return ok ? static_cast<long>(got) : -1;
}

bool CreateEmptyFile(const char* path) {
  const std::wstring wide = WidePath(path);
  if (wide.empty()) return false;
  // CREATE_NEW refuses any name that exists, a link included.
  HANDLE file = CreateFileW(wide.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  CloseHandle(file);
  return true;
}

namespace {

// Where the temporary files of a replacement go: "~NAME.PID.tmp" beside it.
void SplitTarget(const std::wstring& target, std::wstring* directory, std::wstring* name) {
  const std::size_t slash = target.find_last_of(L"\\:");
  *directory = slash == std::wstring::npos ? L"" : target.substr(0, slash + 1);
  *name = slash == std::wstring::npos ? target : target.substr(slash + 1);
}

std::uint64_t Ticks(const FILETIME& t) { return (std::uint64_t(t.dwHighDateTime) << 32) | t.dwLowDateTime; }

}  // namespace

void RemoveStaleReplacements(const char* path) {
  const std::wstring target = WidePath(path);
  if (target.empty()) return;
  std::wstring directory, name;
  SplitTarget(target, &directory, &name);
  FILETIME created, exited, kernel, user;
  if (!GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user)) return;
  // Ten seconds older than this process: no save in progress, ours or
  // another game's, is that old.
  const std::uint64_t before = Ticks(created) - 10ull * 10000000ull;
  const std::wstring prefix = L"~" + name + L".";
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW((directory + prefix + L"*.tmp").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    if (found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) continue;
    const std::wstring entry = found.cFileName;
    if (entry.size() <= prefix.size() + 4) continue;
    const std::wstring pid = entry.substr(prefix.size(), entry.size() - prefix.size() - 4);
    if (pid.find_first_not_of(L"0123456789") != std::wstring::npos) continue;
    if (Ticks(found.ftLastWriteTime) >= before) continue;
    DeleteFileW((directory + entry).c_str());
  } while (FindNextFileW(search, &found));
  FindClose(search);
}

bool ReplaceFileAtomically(const char* path, const void* data, std::size_t size) {
  const std::wstring target = WidePath(path);
  if (target.empty()) return false;
  // A read-only file is not the player's to replace.
  const DWORD attributes = GetFileAttributesW(target.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY)) return false;
  // The temporary file sits beside the target, so the move is a rename on
  // the same volume.
  const std::size_t slash = target.find_last_of(L"\\:");
  const std::wstring directory = slash == std::wstring::npos ? L"" : target.substr(0, slash + 1);
  const std::wstring name = slash == std::wstring::npos ? target : target.substr(slash + 1);
  const std::wstring temp = directory + L"~" + name + L"." + std::to_wstring(GetCurrentProcessId()) + L".tmp";

  HANDLE file = CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  const char* bytes = static_cast<const char*>(data);
  bool ok = true;
  std::size_t written = 0;
  while (ok && written < size) {
    DWORD chunk = 0;
    const DWORD want = size - written > 0x10000000 ? 0x10000000 : static_cast<DWORD>(size - written);
    ok = WriteFile(file, bytes + written, want, &chunk, nullptr) && chunk > 0;
    written += chunk;
  }
  // The new bytes reach the disk before the move makes them the file: a
  // full disk or a crash leaves the old file, never a short one.
  if (ok && !FlushFileBuffers(file)) ok = false;
  if (!CloseHandle(file)) ok = false;
  if (ok && !MoveFileExW(temp.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    ok = false;
  if (!ok) DeleteFileW(temp.c_str());
  return ok;
}

}  // namespace platform
