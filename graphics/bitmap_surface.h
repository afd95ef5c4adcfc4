// Bitmaps as loaded pictures, and their copy onto surfaces: what the object
// table loads from files and built-in resources.
#pragma once

#include <cstdint>
#include <vector>

#include "graphics/bitmap_decode.h"
#include "graphics/surface.h"

struct LoadedBitmap {
  std::vector<std::uint8_t> bytes;  // a file's contents; empty for a resource
  BitmapLayout layout;              // points into bytes or the resource
};

// The built-in bitmap resource of that name. False when there is none or it
// is not a valid bitmap.
bool LoadBitmapResource(const char* name, LoadedBitmap* out);

// The bitmap file at path. False when it cannot be read or is not a valid
// bitmap.
bool LoadBitmapFile(const char* path, LoadedBitmap* out);

// A new surface holding the bitmap found as a resource named path or else as
// the file at path; null when neither gives one. The bitmap's size goes to
// outWidth and outHeight once it was found, even if no surface could be made.
Surface* LoadBitmapSurface(const char* path, std::uint16_t* outWidth, std::uint16_t* outHeight,
                           int memoryType);

// Copies the part (x, y) of size dx x dy of the bitmap (0 for its width or
// height) onto the whole surface, stretched to fit, converting each pixel to
// the surface's format. kDrawOk, or kDrawFailed without a surface or bitmap.
int CopyBitmapToSurface(Surface* surface, const LoadedBitmap* bitmap, int x, int y, int dx, int dy);
