#include "graphics/bitmap_surface.h"

#include <cstdio>

#include "graphics/display.h"
#include "graphics/object_table.h"
#include "platform/files.h"
#include "platform/resources.h"

namespace {

// No bitmap the layer could make a surface of comes near this size.
constexpr long kMaxBitmapFileBytes = 1L << 30;

}  // namespace

bool LoadBitmapResource(const char* name, LoadedBitmap* out) {
  platform::ResourceData resource;
  if (!platform::FindResource(platform::kResourceBitmap, name, &resource)) return false;
  out->bytes.clear();
  return ParseBitmap(resource.data, resource.size, &out->layout);
}

bool LoadBitmapFile(const char* path, LoadedBitmap* out) {
  std::FILE* file = platform::OpenFile(path, "rb");
  if (!file) return false;
  bool ok = false;
  if (std::fseek(file, 0, SEEK_END) == 0) {
    const long size = std::ftell(file);
    if (size > 0 && size <= kMaxBitmapFileBytes && std::fseek(file, 0, SEEK_SET) == 0) {
      out->bytes.resize(static_cast<std::size_t>(size));
      ok = std::fread(out->bytes.data(), 1, out->bytes.size(), file) == out->bytes.size();
    }
  }
  std::fclose(file);
  return ok && ParseBitmap(out->bytes.data(), out->bytes.size(), &out->layout);
}

Surface* LoadBitmapSurface(const char* path, std::uint16_t* outWidth, std::uint16_t* outHeight,
                           int /*memoryType*/) {
  LoadedBitmap bitmap;
  if (!LoadBitmapResource(path, &bitmap) && !LoadBitmapFile(path, &bitmap)) return nullptr;
  *outWidth = static_cast<std::uint16_t>(bitmap.layout.width);
  *outHeight = static_cast<std::uint16_t>(bitmap.layout.height);
  Surface* surface = CreateSurface(bitmap.layout.width, bitmap.layout.height, DisplayPixelFormat());
  if (!surface) return nullptr;
  CopyBitmapToSurface(surface, &bitmap, 0, 0, 0, 0);
  return surface;
}

int CopyBitmapToSurface(Surface* surface, const LoadedBitmap* bitmap, int x, int y, int dx, int dy) {
  if (!surface || !surface->pixels || !bitmap || !bitmap->layout.data) return kDrawFailed;
  const BitmapLayout& b = bitmap->layout;
  ForgetKeySpans(surface);
  if (dx == 0) dx = b.width;
  if (dy == 0) dy = b.height;
  if (x == 0 && y == 0 && dx == b.width && dy == b.height && surface->width == b.width &&
      surface->height == b.height) {
    DecodeBitmapToSurface(b, surface);
    return kDrawOk;
  }
  // A part of the picture, or a surface of another size: pick the nearest
  // source pixel for every surface pixel; pixels outside the picture are
  // left alone.
  std::vector<std::uint32_t> rgb(static_cast<std::size_t>(b.width) * b.height);
  DecodeBitmapToRgb(b, rgb.data());
  const PixelPacker packer(surface->format);
  for (int sy = 0; sy < surface->height; ++sy) {
    const long by = y + static_cast<long>(sy) * dy / surface->height;
    if (by < 0 || by >= b.height) continue;
    std::uint16_t* row = surface->Row(sy);
    for (int sx = 0; sx < surface->width; ++sx) {
      const long bx = x + static_cast<long>(sx) * dx / surface->width;
      if (bx < 0 || bx >= b.width) continue;
      const std::uint32_t c = rgb[static_cast<std::size_t>(by) * b.width + bx];
      row[sx] = static_cast<std::uint16_t>(packer.Pack(c >> 16, c >> 8, c));
    }
  }
  return kDrawOk;
}
