// The built-in pictures, waves and icon are real resources of the
// executable (the build's resource script): found by type and name with the
// system's own resource lookup, which ignores case. The game's names may use
// either slash; resources are named with backslashes.
#include "platform/resources.h"

#include <cstring>
#include <string>

#include "platform/shared/windows/wide_text.h"
#include "platform/win32/win32_window.h"

#undef FindResource

namespace platform {
namespace {

bool resourcesEnabled = true;

const wchar_t* SystemType(const char* type, std::wstring* custom) {
  if (std::strcmp(type, kResourceBitmap) == 0) return MAKEINTRESOURCEW(2);   // RT_BITMAP
  if (std::strcmp(type, kResourceIcon) == 0) return MAKEINTRESOURCEW(14);    // RT_GROUP_ICON
  if (std::strcmp(type, kResourceRcData) == 0) return MAKEINTRESOURCEW(10);  // RT_RCDATA
  *custom = WideFromUtf8(type);
  return custom->c_str();
}

}  // namespace

bool FindResource(const char* type, const char* name, ResourceData* out) {
  if (!resourcesEnabled || !type || !name || !*name) return false;
  std::wstring custom;
  const wchar_t* systemType = SystemType(type, &custom);
  const std::wstring wideName = WidePath(name);
  HMODULE module = GetModuleHandleW(nullptr);
  HRSRC found = FindResourceW(module, wideName.c_str(), systemType);
  if (!found) return false;
  HGLOBAL loaded = LoadResource(module, found);
  const void* data = loaded ? LockResource(loaded) : nullptr;
  if (!data) return false;
  if (out) {
    out->data = static_cast<const unsigned char*>(data);
    out->size = SizeofResource(module, found);
  }
  return true;
}

void SetResourcesEnabled(bool enabled) { resourcesEnabled = enabled; }

}  // namespace platform
