// The settings file reader over arbitrary file contents: the high score is the
// file's first bytes laid over the default, low byte first, whatever the file
// holds, and a save afterwards leaves exactly those four bytes.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/settings_file.h"
#include "fuzz_support.h"

namespace {

std::string workDir;

void RemoveWorkDir() {
  std::remove((workDir + "/Set.giw").c_str());
  rmdir(workDir.c_str());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The reader opens "Set.giw" in the current directory: give it one of its own.
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/kestravo-fuzz-settings-XXXXXX";
  if (!mkdtemp(pattern.data()) || chdir(pattern.c_str()) != 0) {
    std::perror("settings fuzz: working directory");
    std::exit(1);
  }
  workDir = pattern;
  std::atexit(RemoveWorkDir);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::FILE* file = std::fopen("Set.giw", "wb");
  fuzz::Check(file != nullptr, "cannot write the input");
  if (size) std::fwrite(data, 1, size, file);
  std::fclose(file);

  HighScore = 100;
  LoadSettings();
  std::uint32_t expected = 100;
  for (std::size_t i = 0; i < size && i < 4; ++i) {
    expected = (expected & ~(0xFFu << (8 * i))) | (std::uint32_t{data[i]} << (8 * i));
  }
  fuzz::Check(HighScore == static_cast<int>(expected), "high score is not the file's first bytes");

  SaveSettings();
  file = std::fopen("Set.giw", "rb");
  fuzz::Check(file != nullptr, "saved file is missing");
  unsigned char saved[8];
  std::size_t count = std::fread(saved, 1, sizeof saved, file);
  std::fclose(file);
  fuzz::Check(count == 4, "saved file is not four bytes");
  for (int i = 0; i < 4; ++i) {
    fuzz::Check(saved[i] == ((expected >> (8 * i)) & 0xFF), "saved bytes differ from the high score");
  }
  return 0;
}
