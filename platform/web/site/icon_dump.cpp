// kestravo-icon-dump FILE: writes the program's built-in "MAIN" icon (a
// 32-bit bitmap with alpha) to FILE, for the web site's icons and favicon
// (publish.js turns it into PNGs). Built for the build machine, from the
// same resource table the browser game carries.
#include <cstdio>

#include "platform/resources.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
    return 2;
  }
  platform::ResourceData icon;
  if (!platform::FindResource(platform::kResourceIcon, "MAIN", &icon)) {
    std::fprintf(stderr, "kestravo-icon-dump: the program carries no MAIN icon\n");
    return 1;
  }
  std::FILE* out = std::fopen(argv[1], "wb");
  if (!out) {
    std::perror(argv[1]);
    return 1;
  }
  const bool ok = std::fwrite(icon.data, 1, icon.size, out) == icon.size;
  if (std::fclose(out) != 0 || !ok) {
    std::perror(argv[1]);
    return 1;
  }
  return 0;
}
