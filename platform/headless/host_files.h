// The runner's own command line and the files it names there (the script,
// the trace, the audio file), in UTF-8 on every system, so that a script or
// a trace named in any language is found.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace headless {

// The words of the command line, the program's name first.
std::vector<std::string> CommandLineWords(int argc, char** argv);

// fopen of a UTF-8 path, exactly as named (no separators changed).
std::FILE* OpenHostFile(const std::string& path, const char* mode);

}  // namespace headless
