// The generator makes the same bytes on every run: two fresh runs agree with
// each other and with what the build put beside the programs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "asset_names.h"
#include "asset_reader.h"

using namespace assets_test;
namespace fs = std::filesystem;

namespace {

fs::path Generate(const fs::path& dir) {
  fs::create_directories(dir);
  const std::string command = "'" + GeneratorPath() + "' '" + dir.string() + "' '" + (dir / "res.cpp").string() + "'";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  return dir;
}

}  // namespace

TEST(Determinism, TwoRunsMakeTheSameBytesAsTheBuild) {
  char pattern[] = "/tmp/kestravo-assets-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const fs::path base = pattern;
  const fs::path a = Generate(base / "a"), b = Generate(base / "b");
  std::vector<std::string> files = {"Midi/001.mid", "res.cpp"};
  for (const std::string& n : PictureNames()) files.push_back("Bmp/" + n + ".bmp");
  for (const std::string& n : WaveNames()) files.push_back("Wav/" + n + ".wav");
  for (const std::string& f : files) {
    SCOPED_TRACE(f);
    Bytes first = ReadBytes((a / f).string());
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first, ReadBytes((b / f).string()));
    if (f != "res.cpp") {
      EXPECT_EQ(first, ReadBytes(BuildRoot() + "/" + f));
    }
  }
  fs::remove_all(base);
}
