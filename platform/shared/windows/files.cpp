// Files on Windows: paths are UTF-8 in the game and wide strings to the
// system, so a folder named in any script works.
#include "platform/files.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/shared/windows/held_file_retry.h"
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

unsigned long LastError(BOOL ok) { return ok ? 0 : GetLastError(); }

void Pause(unsigned ms) { Sleep(ms); }

// The temporary file made the target. A target that another program holds
// open, even one that lets others delete it, cannot be replaced by the old
// rename, which the file system refuses while the file is open anywhere;
// where the system has it (Windows 10 1809 and later), a rename with POSIX
// semantics replaces it all the same, and the holder keeps reading the old
// bytes.
unsigned long MoveOver(const std::wstring& temp, const std::wstring& target) {
  HANDLE file = CreateFileW(temp.c_str(), DELETE | SYNCHRONIZE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                            nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file != INVALID_HANDLE_VALUE) {
    const std::size_t nameBytes = target.size() * sizeof(wchar_t);
    std::vector<unsigned char> buffer(sizeof(FILE_RENAME_INFO) + nameBytes);
    auto* info = reinterpret_cast<FILE_RENAME_INFO*>(buffer.data());
    // FILE_RENAME_FLAG_REPLACE_IF_EXISTS | FILE_RENAME_FLAG_POSIX_SEMANTICS,
    // through FileRenameInfoEx (22), which older headers lack.
    info->Flags = 0x1 | 0x2;
    info->RootDirectory = nullptr;
    info->FileNameLength = static_cast<DWORD>(nameBytes);
    std::memcpy(info->FileName, target.data(), nameBytes);
    const BOOL renamed = SetFileInformationByHandle(file, static_cast<FILE_INFO_BY_HANDLE_CLASS>(22), info,
                                                    static_cast<DWORD>(buffer.size()));
    CloseHandle(file);
    if (renamed) return 0;
  }
  return LastError(MoveFileExW(temp.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH));
}

// The last resort for a target held open by a program that lets others
// write it: the new bytes written over the old ones in place. The settings
// are a few bytes, one write within one sector of the disk.
unsigned long WriteInPlace(const std::wstring& target, const void* data, std::size_t size) {
  HANDLE file = CreateFileW(target.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                            nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return GetLastError();
  DWORD written = 0;
  unsigned long error = 0;
  if (size > 0x10000 || !WriteFile(file, data, static_cast<DWORD>(size), &written, nullptr) || written != size ||
      !SetEndOfFile(file) || !FlushFileBuffers(file))
    error = GetLastError() ? GetLastError() : ERROR_WRITE_FAULT;
  CloseHandle(file);
  return error;
}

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

  HANDLE file = INVALID_HANDLE_VALUE;
  RetryWhileHeld(
      [&]() -> unsigned long {
        file = CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        return file == INVALID_HANDLE_VALUE ? GetLastError() : 0;
      },
      Pause);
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
  unsigned long moved = ok ? RetryWhileHeld([&] { return MoveOver(temp, target); }, Pause) : ERROR_WRITE_FAULT;
  if (ok && moved != 0 && HeldFileError(moved) && GetFileAttributesW(target.c_str()) != INVALID_FILE_ATTRIBUTES)
    moved = RetryWhileHeld([&] { return WriteInPlace(target, data, size); }, Pause);
  ok = ok && moved == 0;
  DeleteFileW(temp.c_str());
  return ok;
}

bool SettingsKeptLive() { return false; }

}  // namespace platform
