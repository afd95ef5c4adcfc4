// Files as the game names them.
//
// The game writes asset names with backslashes ("Bmp\\Logo.bmp"); the layer
// turns them into the platform's separator when it opens a file.
#pragma once

#include <cstddef>
#include <cstdio>

namespace platform {

// Writes the full path of the running program into buffer (NUL-terminated,
// cut to size - 1 bytes) and returns its length.
std::size_t ExecutablePath(char* buffer, std::size_t size);

// The platform's path separator, which ExecutablePath uses.
#ifdef _WIN32
constexpr char kPathSeparator = '\\';
#else
constexpr char kPathSeparator = '/';
#endif

// fopen with the game's backslashes mapped to the platform's separator.
std::FILE* OpenFile(const char* path, const char* mode);

// Replaces the file at path with exactly these bytes, or leaves the old file
// whole: the bytes go to a temporary file in the same directory, which is
// then renamed over path. False when anything failed.
bool ReplaceFileAtomically(const char* path, const void* data, std::size_t size);

}  // namespace platform
