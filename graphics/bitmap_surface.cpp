#include "graphics/bitmap_surface.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <unordered_map>

#include "graphics/display.h"
#include "graphics/object_table.h"
#include "platform/files.h"
#include "platform/resources.h"

namespace {

// No bitmap the layer could make a surface of comes near this size.
constexpr long kMaxBitmapFileBytes = 1L << 30;

// The pictures last decoded from files, by path. The game loads the same
// pictures again every time a scene begins; a file whose bytes are the same
// as last time gives the same pixels again without being decoded again
// (the file is still read each time: a changed file is decoded anew).
struct DecodedFile {
  std::vector<std::uint8_t> bytes;
  PixelFormat format;
  int width = 0, height = 0;
  std::vector<std::uint16_t> pixels;  // width x height, rows in order
};

std::unordered_map<std::string, DecodedFile>& DecodedFiles() {
  static auto* files = new std::unordered_map<std::string, DecodedFile>();
  return *files;
}

bool SameFormat(const PixelFormat& a, const PixelFormat& b) {
  return a.redMask == b.redMask && a.greenMask == b.greenMask && a.blueMask == b.blueMask && a.bitCount == b.bitCount;
}

// The surface of the file's picture when it was decoded from these very
// bytes for this format, else null.
Surface* SurfaceDecodedBefore(const std::string& path, const LoadedBitmap& bitmap, const PixelFormat& format) {
  const auto found = DecodedFiles().find(path);
  if (found == DecodedFiles().end()) return nullptr;
  const DecodedFile& d = found->second;
  if (d.bytes != bitmap.bytes || !SameFormat(d.format, format)) return nullptr;
  Surface* surface = CreateSurface(d.width, d.height, format);
  if (!surface) return nullptr;
  for (int y = 0; y < d.height; ++y)
    std::memcpy(surface->Row(y), d.pixels.data() + static_cast<std::size_t>(y) * d.width,
                static_cast<std::size_t>(d.width) * sizeof(std::uint16_t));
  return surface;
}

void KeepDecoded(const std::string& path, LoadedBitmap* bitmap, const Surface& surface) {
  DecodedFile& d = DecodedFiles()[path];
  d.bytes.swap(bitmap->bytes);
  d.format = surface.format;
  d.width = surface.width;
  d.height = surface.height;
  d.pixels.resize(static_cast<std::size_t>(surface.width) * surface.height);
  for (int y = 0; y < surface.height; ++y)
    std::memcpy(d.pixels.data() + static_cast<std::size_t>(y) * surface.width, surface.Row(y),
                static_cast<std::size_t>(surface.width) * sizeof(std::uint16_t));
}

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
  const bool resource = LoadBitmapResource(path, &bitmap);
  if (!resource && !LoadBitmapFile(path, &bitmap)) return nullptr;
  *outWidth = static_cast<std::uint16_t>(bitmap.layout.width);
  *outHeight = static_cast<std::uint16_t>(bitmap.layout.height);
  if (!resource) {
    if (Surface* again = SurfaceDecodedBefore(path, bitmap, DisplayPixelFormat())) return again;
  }
  Surface* surface = CreateSurface(bitmap.layout.width, bitmap.layout.height, DisplayPixelFormat());
  if (!surface) return nullptr;
  CopyBitmapToSurface(surface, &bitmap, 0, 0, 0, 0);
  if (!resource) KeepDecoded(path, &bitmap, *surface);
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
