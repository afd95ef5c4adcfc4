// kestravo-icon-export DIR ICON.bmp...: writes the icon's pictures, one drawn
// for each small size (tools/assetgen), as the PNG files of a desktop icon
// theme, DIR/NxN/apps/kestravo.png. The icon is pixel art, so the sizes
// above the largest picture are whole multiples of it, each pixel repeated,
// never smoothed, up to 256.
#include <png.h>
#include <SDL.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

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

bool WriteSizes(const std::string& dir, const SDL_Surface* rgba, bool multiples, int* written) {
  for (int factor = 1; rgba->w * factor <= 256; factor *= 2) {
    const int size = rgba->w * factor;
    const std::string apps = dir + "/" + std::to_string(size) + "x" + std::to_string(size) + "/apps";
    if (!MakeDirectories(apps) || !WriteScaledPng(apps + "/kestravo.png", rgba, factor)) {
      std::fprintf(stderr, "kestravo-icon-export: cannot write into %s\n", apps.c_str());
      return false;
    }
    ++*written;
    if (!multiples) break;
  }
  return true;
}

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s DIR ICON.bmp...\n", argv[0]);
    return 2;
  }
  const std::string dir = argv[1];
  int written = 0;
  for (int i = 2; i < argc; ++i) {
    SDL_Surface* loaded = SDL_LoadBMP(argv[i]);
    if (!loaded) {
      std::fprintf(stderr, "kestravo-icon-export: %s: %s\n", argv[i], SDL_GetError());
      return 1;
    }
    // RGBA in memory order, as PNG stores it.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    if (!rgba || rgba->w != rgba->h || rgba->w < 16) {
      std::fprintf(stderr, "kestravo-icon-export: %s is not a square of 16 pixels or more\n", argv[i]);
      return 1;
    }
    // The last picture, the largest, stands for the sizes above it too.
    const bool ok = WriteSizes(dir, rgba, i == argc - 1, &written);
    SDL_FreeSurface(rgba);
    if (!ok) return 1;
  }
  std::printf("kestravo-icon-export: %d sizes in %s\n", written, dir.c_str());
  return 0;
}
