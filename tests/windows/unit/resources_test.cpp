// The pictures, waves and icon are real resources of the executable: found
// by the game's names, and the same bytes as the asset files beside it (a
// bitmap resource keeps everything after the file header).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "base/app_path.h"
#include "graphics/bitmap_decode.h"
#include "platform/files.h"
#include "platform/resources.h"

namespace {

// Looks resources up by type and name and compares their bytes with the asset files in the
// program's folder. AssetFile supplies the file side; it returns an empty vector when the file
// cannot be opened, which the size checks then report as a mismatch. The last test turns lookups
// off and on again, a setting that outlives the test.
std::vector<unsigned char> AssetFile(const char* name) {
  const std::string path = std::string(GetAppPath()) + name;
  std::vector<unsigned char> bytes;
  if (std::FILE* file = platform::OpenFile(path.c_str(), "rb")) {
    for (int c; (c = std::fgetc(file)) != EOF;) bytes.push_back(static_cast<unsigned char>(c));
    std::fclose(file);
  }
  return bytes;
}

struct Lookup {
  const char* type;
  const char* name;
  bool found;
};

// The type is part of the key: a bitmap's name asked for as a wave must not be found, and neither
// must an empty name.
TEST(WindowsResources, FoundByTypeAndNameWhateverTheCaseOrSlash) {
  const Lookup cases[] = {
      {platform::kResourceBitmap, "Bmp\\Logo.bmp", true},
      {platform::kResourceBitmap, "bmp/logo.BMP", true},
      {platform::kResourceBitmap, "Bmp\\Target009.bmp", true},
      {platform::kResourceWave, "Wav\\Shot.wav", true},
      {platform::kResourceIcon, "MAIN", true},
      {platform::kResourceBitmap, "Bmp\\Nothing.bmp", false},
      {platform::kResourceWave, "Bmp\\Logo.bmp", false},  // a picture is no wave
      {platform::kResourceBitmap, "", false},
  };
  for (const Lookup& c : cases) {
    platform::ResourceData data;
    EXPECT_EQ(platform::FindResource(c.type, c.name, &data), c.found) << c.type << " " << c.name;
    if (c.found) {
      EXPECT_GT(data.size, 0u) << c.name;
    }
  }
}

TEST(WindowsResources, AreTheAssetFilesBytes) {
  platform::ResourceData wave;
  ASSERT_TRUE(platform::FindResource(platform::kResourceWave, "Wav\\Shot.wav", &wave));
  const std::vector<unsigned char> waveFile = AssetFile("Wav\\Shot.wav");
  // The sizes must agree before memcmp runs, or it could read past the end of the shorter buffer.
  ASSERT_EQ(wave.size, waveFile.size());
  EXPECT_EQ(std::memcmp(wave.data, waveFile.data(), wave.size), 0);

  platform::ResourceData picture;
  ASSERT_TRUE(platform::FindResource(platform::kResourceBitmap, "Bmp\\Title.bmp", &picture));
  const std::vector<unsigned char> pictureFile = AssetFile("Bmp\\Title.bmp");
  // A bitmap file starts with a 14-byte BITMAPFILEHEADER that the resource lacks, so the file is
  // 14 bytes longer and its comparison starts at offset 14.
  ASSERT_EQ(picture.size + 14, pictureFile.size());
  EXPECT_EQ(std::memcmp(picture.data, pictureFile.data() + 14, picture.size), 0);
  BitmapLayout fromResource, fromFile;
  // ParseBitmap has to accept both forms, with and without the file header, and find the same
  // dimensions in each.
  ASSERT_TRUE(ParseBitmap(picture.data, picture.size, &fromResource));
  ASSERT_TRUE(ParseBitmap(pictureFile.data(), pictureFile.size(), &fromFile));
  EXPECT_EQ(fromResource.width, fromFile.width);
  EXPECT_EQ(fromResource.height, fromFile.height);
}

TEST(WindowsResources, ARunWithoutResourcesFindsNone) {
  platform::SetResourcesEnabled(false);
  // An EXPECT, not an ASSERT: a failure here must not return before resources are enabled again,
  // or later tests in the same process would find none. The null result pointer asks just whether
  // the resource exists.
  EXPECT_FALSE(platform::FindResource(platform::kResourceBitmap, "Bmp\\Logo.bmp", nullptr));
  platform::SetResourcesEnabled(true);
  EXPECT_TRUE(platform::FindResource(platform::kResourceBitmap, "Bmp\\Logo.bmp", nullptr));
}

}  // namespace
