// Helpers shared by the fuzz targets.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace fuzz {

// Stops the run with a message when an invariant of a reader does not hold;
// the fuzzer keeps the input that did it.
inline void Check(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "broken invariant: %s\n", what);
    std::abort();
  }
}

// Where a target stores what it read only to touch it, so the reads stay.
inline volatile unsigned Sink = 0;

// A file that holds the current input, for readers that take a path. It
// lives in the temporary directory and goes away at exit.
class InputFile {
 public:
  explicit InputFile(const char* suffix) {
    const char* tmp = std::getenv("TMPDIR");
    path_ = std::string(tmp && *tmp ? tmp : "/tmp") + "/kestravo-fuzz-XXXXXX" + suffix;
    const int fd = mkstemps(path_.data(), static_cast<int>(std::string(suffix).size()));
    Check(fd >= 0, "cannot make the input file");
    close(fd);
  }
  ~InputFile() { std::remove(path_.c_str()); }

  const char* Write(const std::uint8_t* data, std::size_t size) {
    std::FILE* file = std::fopen(path_.c_str(), "wb");
    Check(file != nullptr, "cannot write the input file");
    if (size) Check(std::fwrite(data, 1, size, file) == size, "short write of the input file");
    std::fclose(file);
    return path_.c_str();
  }

 private:
  std::string path_;
};

}  // namespace fuzz
