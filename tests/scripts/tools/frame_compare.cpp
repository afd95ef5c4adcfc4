// kestravo-frame-compare: are two PNG frames the same picture?
//
//   kestravo-frame-compare EXPECTED.png ACTUAL.png [--diff OUT.png]
//
// Compares the decoded pixels (8-bit RGB after libpng's conversions), not
// the files' bytes: runners built elsewhere encode the same picture with
// other encoders. Exit 0 when the sizes and every pixel agree; 1 when they
// differ, printing how many pixels differ, the rectangle that holds them and
// the first few; 2 when a file cannot be read. --diff writes the actual
// frame darkened with each differing pixel in magenta.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "scripts/tools/rgb_png.h"

namespace {

using Image = RgbImage;

unsigned Colour(const std::uint8_t* p) { return static_cast<unsigned>(p[0] << 16 | p[1] << 8 | p[2]); }

}  // namespace

int main(int argc, char** argv) {
  const char* diffPath = nullptr;
  std::vector<const char*> files;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--diff") == 0 && i + 1 < argc) {
      diffPath = argv[++i];
    } else {
      files.push_back(argv[i]);
    }
  }
  if (files.size() != 2) {
    std::fprintf(stderr, "usage: kestravo-frame-compare EXPECTED.png ACTUAL.png [--diff OUT.png]\n");
    return 2;
  }
  Image expected, actual;
  if (!ReadRgbPng(files[0], &expected) || !ReadRgbPng(files[1], &actual)) return 2;
  if (expected.width != actual.width || expected.height != actual.height) {
    std::printf("%s is %d x %d, %s is %d x %d\n", files[0], expected.width, expected.height, files[1],
                actual.width, actual.height);
    return 1;
  }

  constexpr int kListed = 8;
  long differing = 0;
  int left = actual.width, top = actual.height, right = -1, bottom = -1;
  std::string listed;
  Image diff = actual;
  for (int y = 0; y < actual.height; ++y) {
    for (int x = 0; x < actual.width; ++x) {
      const std::uint8_t* e = expected.At(x, y);
      const std::uint8_t* a = actual.At(x, y);
      std::uint8_t* d = &diff.rgb[(static_cast<std::size_t>(y) * diff.width + x) * 3];
      if (std::memcmp(e, a, 3) == 0) {
        for (int c = 0; c < 3; ++c) d[c] = static_cast<std::uint8_t>(d[c] / 4);
        continue;
      }
      d[0] = 255, d[1] = 0, d[2] = 255;
      if (differing++ < kListed) {
        char line[80];
        std::snprintf(line, sizeof line, "  (%d, %d): expected #%06x, got #%06x\n", x, y, Colour(e), Colour(a));
        listed += line;
      }
      if (x < left) left = x;
      if (x > right) right = x;
      if (y < top) top = y;
      if (y > bottom) bottom = y;
    }
  }
  if (differing == 0) return 0;
  std::printf("%ld of %d pixels differ, from (%d, %d) to (%d, %d):\n%s%s", differing,
              actual.width * actual.height, left, top, right, bottom, listed.c_str(),
              differing > kListed ? "  ...\n" : "");
  if (diffPath && !WriteRgbPng(diffPath, diff)) std::fprintf(stderr, "cannot write %s\n", diffPath);
  return 1;
}
