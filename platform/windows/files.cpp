// Files on Windows: paths are UTF-8 in the game and wide strings to the
// system, so a folder named in any script works.
#include "platform/files.h"

#include <cstdio>
#include <string>

#include "platform/windows/wide_text.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace platform {

std::FILE* OpenFile(const char* path, const char* mode) {
  if (!path || !mode) return nullptr;
  const std::wstring wide = WidePath(path);
  const std::wstring wideMode = WideFromUtf8(mode);
  return _wfopen(wide.c_str(), wideMode.c_str());
}

bool ReplaceFileAtomically(const char* path, const void* data, std::size_t size) {
  const std::wstring target = WidePath(path);
  if (target.empty()) return false;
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
