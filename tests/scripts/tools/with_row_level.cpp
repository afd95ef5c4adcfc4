// kestravo-with-row-level: runs a command with the row kernels of one level.
//
//   kestravo-with-row-level LEVEL COMMAND...
//
// Where this processor has LEVEL (plain, sse2, avx2, avx512), runs COMMAND
// with KESTRAVO_PIXEL_ROWS=LEVEL in its environment and exits as it does;
// where it lacks it, prints why and exits 77, which the test reads as
// "not run".
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "graphics/pixel_rows.h"

int main(int argc, char** argv) {
  PixelRowLevel level;
  if (argc < 3 || !PixelRowLevelNamed(argv[1], &level)) {
    std::fprintf(stderr, "usage: kestravo-with-row-level plain|sse2|avx2|avx512 COMMAND...\n");
    return 2;
  }
  if (!PixelRowLevelSupported(level)) {
    std::printf("not run: this processor has no %s row kernels\n", argv[1]);
    return 77;
  }
  setenv(kPixelRowsVariable, argv[1], 1);
  execvp(argv[2], argv + 2);
  std::fprintf(stderr, "cannot run %s: %s\n", argv[2], std::strerror(errno));
  return 2;
}
