// The table of built-in resources that the build generates and links into
// the programs (tools/ writes it from the generated assets).
#pragma once

#include <cstddef>

namespace platform {

struct ResourceEntry {
  const char* type;  // "BITMAP", "WAVE", "ICON", ...
  const char* name;  // as the game asks for it, e.g. "Bmp\\Logo.bmp"
  const unsigned char* data;
  std::size_t size;
};

extern const ResourceEntry kBuiltinResources[];
extern const std::size_t kBuiltinResourceCount;

}  // namespace platform
