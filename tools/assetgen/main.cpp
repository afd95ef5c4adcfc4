// kestravo-assetgen: makes every picture, sound and the music of the game,
// writes them as files under an output folder (Bmp/, Wav/, Midi/) and
// writes the C++ source of the built-in resource table. The output is the
// same, byte for byte, on every run. With a third argument it also writes the
// Windows resource script of the same resources (and its icon file, main.ico
// beside it).
//
//   kestravo-assetgen OUTPUT_DIR RESOURCE_SOURCE.cpp [RESOURCES.rc]
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "assets.h"
#include "resource_script.h"
#include "resource_source.h"

namespace {

bool WriteFile(const std::filesystem::path& path, const void* data, std::size_t size) {
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr, "usage: %s OUTPUT_DIR RESOURCE_SOURCE.cpp [RESOURCES.rc]\n", argv[0]);
    return 2;
  }
  const std::filesystem::path root = argv[1];
  const std::vector<assetgen::Asset> assets = assetgen::MakeAssets();
  for (const assetgen::Asset& a : assets) {
    if (a.file.empty()) continue;
    if (!WriteFile(root / a.file, a.data.data(), a.data.size())) {
      std::fprintf(stderr, "cannot write %s\n", (root / a.file).c_str());
      return 1;
    }
  }
  const std::string source = assetgen::ResourceSource(assets);
  if (!WriteFile(argv[2], source.data(), source.size())) {
    std::fprintf(stderr, "cannot write %s\n", argv[2]);
    return 1;
  }
  if (argc == 4) {
    const std::filesystem::path script = argv[3];
    const std::filesystem::path icon = script.parent_path() / "main.ico";
    const assetgen::Bytes ico = assetgen::IconFile(assetgen::WindowsIconImages());
    const std::string text = assetgen::ResourceScript(assets, std::filesystem::absolute(root).generic_string(),
                                                      std::filesystem::absolute(icon).generic_string());
    if (ico.empty() || !WriteFile(icon, ico.data(), ico.size()) || !WriteFile(script, text.data(), text.size())) {
      std::fprintf(stderr, "cannot write %s\n", argv[3]);
      return 1;
    }
  }
  return 0;
}
