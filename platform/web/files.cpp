// Files in the browser: the program lives at the root of the in-memory file
// system (its music beside it), and what the game saves is kept in the
// browser's local storage as well, under "kestravo/" and the file's name,
// its bytes written as lower-case hex. The storage is the live copy, shared
// with the game's other tabs: each time the game reads or checks a file of
// its working directory, what the storage holds under that name replaces the
// in-memory copy. Only those names are ever read, so no other key in the
// storage (another page's, or one that names a folder of the file system)
// can stand in the game's way, and a storage that refuses or throws is a
// storage that keeps nothing.
#include "platform/files.h"

#include <emscripten.h>

#include <cstring>
#include <string>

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

EM_JS(void, web_take_stored_file, (const char* path), {
  const name = UTF8ToString(path);
  let hex = null;
  try {
    hex = localStorage.getItem('kestravo/' + name);
  } catch (e) {
    return;
  }
  // Anything but whole hex pairs is not a file this game wrote.
  if (typeof hex !== 'string' || !/^([0-9a-f]{2})*$/.test(hex)) return;
  const bytes = new Uint8Array(hex.length / 2);
  for (let j = 0; j < bytes.length; ++j) bytes[j] = parseInt(hex.substr(2 * j, 2), 16);
  try {
    FS.writeFile('/' + name, bytes);
  } catch (e) {
    // Something that is no file is in the way: the game finds no file there.
  }
});

// A plain name is a file of the working directory (the root), the only place
// the game keeps files; "." and ".." are none.
bool KeptName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

// Before the game looks at a file of its own: the stored copy, if any.
void TakeStoredCopy(const std::string& name) {
  if (KeptName(name)) web_take_stored_file(name.c_str());
}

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

std::FILE* OpenFile(const char* path, const char* mode) {
  const std::string native = NativePath(path);
  if (mode && mode[0] == 'r') TakeStoredCopy(native);
  return std::fopen(native.c_str(), mode);
}

long ReadSmallFile(const char* path, void* data, std::size_t size) {
  const std::string native = NativePath(path);
  TakeStoredCopy(native);
  std::FILE* file = std::fopen(native.c_str(), "rb");
  if (!file) return -1;
  const std::size_t got = std::fread(data, 1, size, file);
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  return failed ? -1 : static_cast<long>(got);
}

bool CreateEmptyFile(const char* path) {
  const std::string native = NativePath(path);
  TakeStoredCopy(native);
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
  if (!KeptName(native)) return false;
  const std::string temp = "." + native + ".new";
  if (!WriteWhole(temp, data, size) || std::rename(temp.c_str(), native.c_str()) != 0) {
    std::remove(temp.c_str());
    return false;
  }
  return web_store_file(native.c_str(), data, static_cast<int>(size)) != 0;
}

bool SettingsKeptLive() { return true; }

}  // namespace platform
