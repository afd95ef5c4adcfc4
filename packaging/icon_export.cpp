// kestravo-icon-export DIR: writes the program's built-in "MAIN" icon as the
// PNG files of a desktop icon theme, DIR/NxN/apps/kestravo.png. The icon is
// pixel art, so the larger sizes are whole multiples of its own size, each
// pixel repeated, never smoothed.
#include <png.h>
#include <SDL.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/resources.h"

namespace {

bool MakeDirectories(const std::string& path) {
  for (std::size_t i = 1; i <= path.size(); ++i) {
    if (i == path.size() || path[i] == '/') {
      const std::string part = path.substr(0, i);
      if (mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return false;
    }
  }
  return true;
}

bool WriteScaledPng(const std::string& path, const SDL_Surface* rgba, int factor) {
  const int width = rgba->w * factor, height = rgba->h * factor;
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
  for (int y = 0; y < height; ++y) {
    const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + (y / factor) * rgba->pitch;
    for (int x = 0; x < width; ++x) {
      const std::uint8_t* p = row + (x / factor) * 4;
      std::uint8_t* out = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
      for (int c = 0; c < 4; ++c) out[c] = p[c];
    }
  }
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(width);
  png.height = static_cast<png_uint_32>(height);
  png.format = PNG_FORMAT_RGBA;
  if (!png_image_write_to_file(&png, path.c_str(), 0, pixels.data(), 0, nullptr)) {
    std::fprintf(stderr, "%s: %s\n", path.c_str(), png.message);
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s DIR\n", argv[0]);
    return 2;
  }
  const std::string dir = argv[1];
  platform::ResourceData icon;
  if (!platform::FindResource(platform::kResourceIcon, "MAIN", &icon)) {
    std::fprintf(stderr, "kestravo-icon-export: the program carries no MAIN icon\n");
    return 1;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(icon.data, static_cast<int>(icon.size));
  SDL_Surface* loaded = rw ? SDL_LoadBMP_RW(rw, 1) : nullptr;
  if (!loaded) {
    std::fprintf(stderr, "kestravo-icon-export: the MAIN icon is no bitmap: %s\n", SDL_GetError());
    return 1;
  }
  // RGBA in memory order, as PNG stores it.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(loaded);
  if (!rgba || rgba->w != rgba->h || rgba->w < 16) {
    std::fprintf(stderr, "kestravo-icon-export: the MAIN icon is not a square of 16 pixels or more\n");
    return 1;
  }
  int written = 0;
  for (int factor = 1; rgba->w * factor <= 256; factor *= 2) {
    const int size = rgba->w * factor;
    const std::string apps = dir + "/" + std::to_string(size) + "x" + std::to_string(size) + "/apps";
    if (!MakeDirectories(apps) || !WriteScaledPng(apps + "/kestravo.png", rgba, factor)) {
      std::fprintf(stderr, "kestravo-icon-export: cannot write into %s\n", apps.c_str());
      return 1;
    }
    ++written;
  }
  SDL_FreeSurface(rgba);
  std::printf("kestravo-icon-export: %d sizes in %s\n", written, dir.c_str());
  return 0;
}
