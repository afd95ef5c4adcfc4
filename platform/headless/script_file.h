// Reading the script file of a run, bounded: a directory, a device without
// end such as /dev/zero, or a file of absurd size is refused with a reason
// instead of ending the program.
#pragma once

#include <cstddef>
#include <string>

namespace headless {

// Scripts larger than this are refused.
constexpr std::size_t kMaxScriptBytes = 64u << 20;

// Reads the whole script at `path` ("-": standard input). False with a
// reason when it cannot be read or is larger than kMaxScriptBytes.
bool ReadScriptFile(const std::string& path, std::string* text, std::string* reason);

}  // namespace headless
