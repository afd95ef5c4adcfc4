// The command line and file names are bytes, which the runner takes as they
// are.
#include "platform/headless/host_files.h"

namespace headless {

std::vector<std::string> CommandLineWords(int argc, char** argv) { return {argv, argv + argc}; }

std::FILE* OpenHostFile(const std::string& path, const char* mode) { return std::fopen(path.c_str(), mode); }

}  // namespace headless
