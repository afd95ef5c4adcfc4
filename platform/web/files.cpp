// Files in the browser: the program lives at the root of the in-memory file
// system (its music beside it), and what the game saves is kept in the
// browser's local storage as well, under "kestravo/" and the file's name,
// its bytes written as lower-case hex. The saved files are put back into
// the file system before the game starts (RestoreSavedFiles).
#include "platform/files.h"

#include <emscripten.h>

#include <cstring>
#include <string>

#include "platform/web/saved_files.h"

namespace platform {
namespace {

EM_JS(int, web_store_file, (const char* path, const void* data, int size), {
  let hex = "";
  for (let i = 0; i < size; ++i) hex += (HEAPU8[data + i] | 0x100).toString(16).slice(1);
  try {
    localStorage.setItem('kestravo/' + UTF8ToString(path), hex);
    return 1;
  } catch (e) {
    console.warn('KESTRAVO: the browser keeps no data for this page (' + e + ')');
    return 0;
  }
});

EM_JS(void, web_restore_files, (), {
  let storage;
  try {
    storage = localStorage;
  } catch (e) {
    return;
  }
  for (let i = 0; i < storage.length; ++i) {
    const key = storage.key(i);
    if (!key || !key.startsWith('kestravo/')) continue;
    const name = key.slice('kestravo/'.length);
    const hex = storage.getItem(key) || "";
    // Anything but whole hex pairs is not a file this game wrote.
    if (name === "" || name.indexOf('/') >= 0 || !/^([0-9a-f]{2})*$/.test(hex)) continue;
    const bytes = new Uint8Array(hex.length / 2);
    for (let j = 0; j < bytes.length; ++j) bytes[j] = parseInt(hex.substr(2 * j, 2), 16);
    FS.writeFile('/' + name, bytes);
  }
});

std::string NativePath(const char* path) {
  std::string native(path ? path : "");
  for (char& c : native) {
    if (c == '\\') c = kPathSeparator;
  }
  return native;
}

bool WriteWhole(const std::string& path, const void* data, std::size_t size) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  bool ok = std::fwrite(data, 1, size, file) == size;
  if (std::fclose(file) != 0) ok = false;
  return ok;
}

}  // namespace

std::string ExecutablePath() { return "/kestravo"; }

std::FILE* OpenFile(const char* path, const char* mode) { return std::fopen(NativePath(path).c_str(), mode); }

long ReadSmallFile(const char* path, void* data, std::size_t size) {
  std::FILE* file = std::fopen(NativePath(path).c_str(), "rb");
  if (!file) return -1;
  const std::size_t got = std::fread(data, 1, size, file);
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  return failed ? -1 : static_cast<long>(got);
}

bool CreateEmptyFile(const char* path) {
  const std::string native = NativePath(path);
  if (std::FILE* existing = std::fopen(native.c_str(), "rb")) {
    std::fclose(existing);
    return false;
  }
  std::FILE* file = std::fopen(native.c_str(), "wb");
  if (!file) return false;
  std::fclose(file);
  return true;
}

// The in-memory file system lives only as long as the page: nothing of an
// earlier run is ever left in it.
void RemoveStaleReplacements(const char*) {}

bool ReplaceFileAtomically(const char* path, const void* data, std::size_t size) {
  // The storage keeps files by name beside the program's working directory
  // (the game saves only there); the in-memory copy is what this run reads.
  const std::string native = NativePath(path);
  if (native.empty() || native.find('/') != std::string::npos) return false;
  const std::string temp = "." + native + ".new";
  if (!WriteWhole(temp, data, size) || std::rename(temp.c_str(), native.c_str()) != 0) {
    std::remove(temp.c_str());
    return false;
  }
  return web_store_file(native.c_str(), data, static_cast<int>(size)) != 0;
}

void RestoreSavedFiles() { web_restore_files(); }

}  // namespace platform
