// The program's built-in resources: pictures, waves and the icon carried
// inside the executable, looked up by type and name.
#pragma once

#include <cstddef>

namespace platform {

struct ResourceData {
  const unsigned char* data = nullptr;
  std::size_t size = 0;
};

// Resource types.
constexpr const char* kResourceBitmap = "BITMAP";
constexpr const char* kResourceWave = "WAVE";
constexpr const char* kResourceRcData = "RCDATA";
constexpr const char* kResourceIcon = "ICON";

// Finds the resource of that type and name (names compare case-insensitively,
// with '\\' and '/' equal). False when the program has none.
bool FindResource(const char* type, const char* name, ResourceData* out);

// A run without built-in resources finds none.
void SetResourcesEnabled(bool enabled);

}  // namespace platform
