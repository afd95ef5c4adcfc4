#include "platform/resources.h"

#include <cctype>
#include <cstring>

#include "platform/resource_table.h"

namespace platform {
namespace {

bool resourcesEnabled = true;

char Fold(char c) {
  if (c == '/') return '\\';
  return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

// Resource names are matched the way the game's original resource lookup
// matched them: case does not matter, and either slash names the same entry.
bool SameName(const char* a, const char* b) {
  for (; *a && *b; ++a, ++b) {
    if (Fold(*a) != Fold(*b)) return false;
  }
  return *a == *b;
}

}  // namespace

bool FindResource(const char* type, const char* name, ResourceData* out) {
  if (!resourcesEnabled || !type || !name) return false;
  for (std::size_t i = 0; i < kBuiltinResourceCount; ++i) {
    const ResourceEntry& entry = kBuiltinResources[i];
    if (std::strcmp(entry.type, type) == 0 && SameName(entry.name, name)) {
      if (out) {
        out->data = entry.data;
        out->size = entry.size;
      }
      return true;
    }
  }
  return false;
}

void SetResourcesEnabled(bool enabled) { resourcesEnabled = enabled; }

}  // namespace platform
