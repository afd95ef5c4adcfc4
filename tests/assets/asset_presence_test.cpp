// Every asset exists beside the programs and, pictures and waves, inside
// them as a resource with the same bytes; the game's own loaders accept each
// one from the resources alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "asset_names.h"
#include "asset_reader.h"
#include "graphics/display.h"
#include "graphics/object_table.h"
#include "platform/headless/run_state.h"
#include "platform/headless/script.h"
#include "platform/resources.h"
#include "sound/wave_file.h"

using namespace assets_test;

namespace {

Bytes Resource(const char* type, const std::string& name) {
  platform::ResourceData r;
  if (!platform::FindResource(type, name.c_str(), &r)) return {};
  return Bytes(r.data, r.data + r.size);
}

}  // namespace

TEST(AssetPresence, EveryPictureIsAFileAndTheSameBitmapResource) {
  for (const std::string& name : PictureNames()) {
    SCOPED_TRACE(name);
    Bytes file = ReadBytes(BuildRoot() + "/Bmp/" + name + ".bmp");
    ASSERT_FALSE(file.empty());
    EXPECT_GT(DecodeBitmap24(file).width, 0);
    EXPECT_EQ(Resource(platform::kResourceBitmap, "Bmp\\" + name + ".bmp"), file);
  }
}

TEST(AssetPresence, EveryWaveIsAFileAndTheSameWaveResource) {
  for (const std::string& name : WaveNames()) {
    SCOPED_TRACE(name);
    Bytes file = ReadBytes(BuildRoot() + "/Wav/" + name + ".wav");
    ASSERT_FALSE(file.empty());
    EXPECT_EQ(Resource(platform::kResourceWave, "Wav\\" + name + ".wav"), file);
    // The game's file reader takes it, and a resource is read at fixed
    // offsets: the format at 20, the sample byte count at 40, samples at 44.
    std::uint32_t size = 0;
    std::vector<std::uint8_t> format, data;
    ASSERT_TRUE(ReadWaveFile((BuildRoot() + "/Wav/" + name + ".wav").c_str(), &size, &format, &data));
    EXPECT_EQ(size, U32(file, 40));
    EXPECT_TRUE(std::equal(format.begin(), format.begin() + 16, file.begin() + 20));
    EXPECT_TRUE(std::equal(data.begin(), data.end(), file.begin() + 44));
  }
}

TEST(AssetPresence, TheMusicIsAFile) {
  Bytes midi = ReadBytes(BuildRoot() + "/Midi/001.mid");
  ASSERT_GT(midi.size(), 14u);
  EXPECT_EQ(std::string(midi.begin(), midi.begin() + 4), "MThd");
}

TEST(AssetPresence, ResourceNamesIgnoreCaseAndSlashDirection) {
  EXPECT_FALSE(Resource(platform::kResourceBitmap, "bmp/title.BMP").empty());
  EXPECT_FALSE(Resource(platform::kResourceWave, "WAV/shot.wav").empty());
  EXPECT_TRUE(Resource(platform::kResourceWave, "Bmp\\Title.bmp").empty());  // wrong type
}

TEST(AssetPresence, TheIconIsA32BitBitmapWithAlpha) {
  Bytes icon = Resource(platform::kResourceIcon, "MAIN");
  ASSERT_GT(icon.size(), 122u);
  EXPECT_EQ(icon[0], 'B');
  EXPECT_EQ(icon[1], 'M');
  EXPECT_EQ(U32(icon, 2), icon.size());
  EXPECT_EQ(U32(icon, 14), 108u);  // version-4 header with channel masks
  const int w = static_cast<int>(U32(icon, 18)), h = static_cast<int>(U32(icon, 22));
  EXPECT_EQ(w, 64);
  EXPECT_EQ(h, 64);
  EXPECT_EQ(U16(icon, 28), 32);
  EXPECT_EQ(U32(icon, 30), 3u);  // BI_BITFIELDS
  EXPECT_EQ(U32(icon, 54), 0x00FF0000u);
  EXPECT_EQ(U32(icon, 66), 0xFF000000u);
  ASSERT_EQ(icon.size(), U32(icon, 10) + static_cast<std::size_t>(w) * h * 4);
  // Clear corners, an opaque middle.
  const std::size_t pixels = U32(icon, 10);
  EXPECT_EQ(icon[pixels + 3], 0);
  EXPECT_EQ(icon[pixels + (static_cast<std::size_t>(h / 2) * w + w / 2) * 4 + 3], 255);
}

TEST(AssetPresence, TheGameLoadsEveryPictureFromItsResourcesAlone) {
  headless::Options options;
  options.appDir = "/nonexistent-kestravo-assets";
  headless::SetRun(headless::Script{}, options);
  ASSERT_EQ(InitDisplay(320, 240, 2), 1);
  for (const std::string& name : PictureNames()) {
    SCOPED_TRACE(name);
    Picture expected = DecodeBitmap24(ReadBytes(BuildRoot() + "/Bmp/" + name + ".bmp"));
    const int object = LoadObject(("Bmp\\" + name + ".bmp").c_str(), 1);
    ASSERT_GT(object, 1);
    const Surface* s = ObjectTable[object].surface;
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->width, expected.width);
    EXPECT_EQ(s->height, expected.height);
    // Every pixel arrives as its 16-bit value; the key colour as the key.
    bool same = true;
    for (int y = 0; y < expected.height && same; ++y)
      for (int x = 0; x < expected.width && same; ++x) same = s->Row(y)[x] == To565(expected.At(x, y));
    EXPECT_TRUE(same);
    EXPECT_EQ(s->colorKey, To565(kKey));
    ReleaseObject(object);
  }
  ReleaseDisplay();
}
