// The lock that makes a save's read, compare and replace one step on Windows:
// a named mutex for the file's full path. The file itself cannot carry the
// lock, since a save moves a new file over it and an open file cannot be
// replaced; a mutex belongs to no file, and the system gives it to the next
// waiter when a game holding it ends, even by a crash.
#include <cstdint>
#include <cwchar>
#include <cwctype>
#include <string>

#include "platform/files.h"
#include "platform/shared/windows/wide_text.h"

#include <windows.h>

namespace platform {
namespace {

// A save holds the lock for milliseconds; a game stopped while holding it
// must not keep the others from saving for ever.
constexpr DWORD kWaitMs = 10000;

// One name for every spelling of the path: the full path, lower case (the
// file system ignores case), hashed, since a mutex name may hold neither a
// backslash nor a path of any length.
std::wstring MutexName(const std::wstring& path) {
  DWORD size = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
  if (size == 0) return L"";
  std::wstring full(size, L'\0');
  size = GetFullPathNameW(path.c_str(), size, full.data(), nullptr);
  if (size == 0 || size >= full.size()) return L"";
  full.resize(size);
  std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
  for (wchar_t c : full) {
    hash ^= static_cast<std::uint64_t>(std::towlower(c));
    hash *= 1099511628211ull;
  }
  wchar_t name[64];
  swprintf(name, 64, L"Local\\kestravo-save-%016llx", static_cast<unsigned long long>(hash));
  return name;
}

}  // namespace

FileLock::FileLock(const char* path) {
  const std::wstring name = MutexName(WidePath(path));
  if (name.empty()) return;
  HANDLE mutex = CreateMutexW(nullptr, FALSE, name.c_str());
  if (!mutex) return;
  // Abandoned: the game that held it ended mid-save; the file is whole
  // either way (the old one or the new), and the lock is ours now.
  const DWORD waited = WaitForSingleObject(mutex, kWaitMs);
  if (waited != WAIT_OBJECT_0 && waited != WAIT_ABANDONED) {
    CloseHandle(mutex);
    return;
  }
  handle_ = reinterpret_cast<std::intptr_t>(mutex);
}

FileLock::~FileLock() {
  if (handle_ == kNone) return;
  HANDLE mutex = reinterpret_cast<HANDLE>(handle_);
  ReleaseMutex(mutex);
  CloseHandle(mutex);
}

}  // namespace platform
