/*
 * Checks the bitmap header reader and the sprite handle against small BMP files built byte by byte
 * in memory. A test describes a picture in a BmpDesc, turns it into bytes, writes it to the test's
 * directory and reads it back through BmpFile or Sprite::Load. Sprite results are then compared
 * with the slot in the shared ObjectTable that the handle's object number points to. A number of 0
 * means the handle holds nothing, and the first number handed out here is 2, which the release
 * test relies on.
 */
#include "graphics/sprite.h"

#include <gtest/gtest.h>

#include <type_traits>

#include "display_fixture.h"
#include "graphics/bmp_file.h"

namespace {

using bmp::Bytes;
using bmp::BmpDesc;

// Adds nothing to DisplayTest; the class only gives these tests a suite name of their own.
class SpriteTest : public DisplayTest {};

// Each handle releases its own object: two handles of one object would
// release it twice.
static_assert(!std::is_copy_constructible_v<Sprite> && !std::is_copy_assignable_v<Sprite>);

// An 8-bit file whose palette takes `entries` entries and whose first pixel
// byte is 0x5A, so a reader that takes a wrong palette length is caught.
Bytes EightBit(std::uint32_t clrUsed, int entries) {
  // Four pixels of one byte fill a row exactly, so no padding is needed. The header's count and
  // the real palette length are set apart so that they can disagree: EightBit(0, 16) announces the
  // full 256 colours, as a zero count means in a BMP, but carries only 16.
  BmpDesc s;
  s.width = 4, s.height = 1, s.bitCount = 8, s.clrUsed = clrUsed;
  s.palette.assign(entries, 0x102030);
  s.pixels = {0x5A, 1, 2, 3};
  return bmp::Make(s);
}

// In the last case the read fails, yet width, height and the announced 256 colours are still
// reported: the header values outlive a failure further on in the file.
TEST_F(SpriteTest, BmpFileReadsHeaderPaletteAndPixels) {
  struct Case {
    const char* what;
    Bytes file;
    int result, width, height, colours;
  } cases[] = {
      {"24 bits", bmp::Solid24(320, 240, 0x123456), 1, 320, 240, 0},
      {"8 bits, all 256 entries", EightBit(0, 256), 1, 4, 1, 256},
      {"8 bits, 16 entries", EightBit(16, 16), 1, 4, 1, 16},
      {"8 bits, palette short", EightBit(0, 16), 0, 4, 1, 256},
  };
  for (const Case& c : cases) {
    // Each case overwrites the same file. Read gets the bare name, so it depends on the current
    // directory being the test's own.
    bmp::WriteFile(dir_.File("f.bmp"), c.file);
    BmpFile file;
    EXPECT_EQ(file.Read("f.bmp"), c.result) << c.what;
    EXPECT_TRUE(file.HasInfoHeader()) << c.what;
    EXPECT_EQ(file.GetWidth(), c.width) << c.what;
    EXPECT_EQ(file.GetHeight(), c.height) << c.what;
    EXPECT_EQ(file.GetColorCount(), c.colours) << c.what;
    // A failed read or a 24-bit file has no palette to look at. The colour 0x102030 is stored blue
    // first, so the first palette byte must be 0x30.
    if (c.result == 1 && c.colours > 0) {
      EXPECT_EQ(file.PixelBytes()[0], 0x5A) << c.what;
      EXPECT_EQ(file.Palette()[0], 0x30) << c.what;
    }
  }
}

TEST_F(SpriteTest, BmpFileRefusals) {
  BmpDesc top;
  // BMP rows are padded to a multiple of 4 bytes: 2 pixels of 3 bytes make 6, padded to 8, and
  // three rows make 24.
  top.width = 2, top.height = -3, top.bitCount = 24, top.pixels.assign(24, 0);
  BmpDesc sixteen;
  // Seven pixels of 2 bytes make 14, padded to 16; five rows make 80. The data is complete, so
  // only the bit depth can cause the refusal.
  sixteen.width = 7, sixteen.height = 5, sixteen.bitCount = 16, sixteen.pixels.assign(80, 0);
  BmpDesc rle;
  rle.width = 2, rle.height = 2, rle.bitCount = 8, rle.compression = 1, rle.pixels = {0, 1};
  BmpDesc huge = top;
  // A size just under the 32-bit limit: adding the 54 bytes of headers in 32 bits would wrap round
  // to 0x26, so a bounds check that adds first would let it through.
  huge.sizeImage = 0xFFFFFFF0;
  BmpDesc core;
  core.headerSize = 12;
  BmpDesc manyColours;
  // An 8-bit pixel can index only 256 colours. All 300 are really in the file, so it is the count
  // itself that is refused, not a short file.
  manyColours.bitCount = 8, manyColours.clrUsed = 300, manyColours.palette.assign(300, 0), manyColours.pixels = {0, 0, 0, 0};
  Bytes notBm = bmp::Solid24(3, 3, 0);
  notBm[0] = 'X';
  Bytes cut = bmp::Solid24(3, 3, 0);
  // One byte less than the three padded rows of 12 need.
  cut.pop_back();

  struct Case {
    const char* what;
    Bytes file;
    int result;
    bool info;
    int width, height;
  } cases[] = {
      {"top-down keeps its negative height", bmp::Make(top), 1, true, 2, -3},
      {"16 bits per pixel", bmp::Make(sixteen), 0, true, 7, 5},
      {"run-length", bmp::Make(rle), 0, true, 2, 2},
      {"pixel size past the end", bmp::Make(huge), 0, true, 2, -3},
      {"pixels cut short", cut, 0, true, 3, 3},
      {"other header size", bmp::Make(core), 0, true, 1, 1},
      {"more colours than the block holds", bmp::Make(manyColours), 0, true, 1, 1},
      {"not BM", notBm, 0, false, 0, 0},
      {"file header cut", Bytes(notBm.begin(), notBm.begin() + 10), 0, false, 0, 0},
      {"info header cut", Bytes(cut.begin(), cut.begin() + 40), 0, false, 0, 0},
  };
  for (const Case& c : cases) {
    bmp::WriteFile(dir_.File("f.bmp"), c.file);
    BmpFile file("f.bmp");
    EXPECT_EQ(file.Read("f.bmp"), c.result) << c.what;
    // The flag separates two kinds of refusal. Once the info header has been read, the size is
    // reported even if the format is refused; when reading stops earlier, the size stays 0 by 0.
    EXPECT_EQ(file.HasInfoHeader(), c.info) << c.what;
    EXPECT_EQ(file.GetWidth(), c.width) << c.what;
    EXPECT_EQ(file.GetHeight(), c.height) << c.what;
  }
  BmpFile missing;
  EXPECT_EQ(missing.Read("nothing-here.bmp"), 0);
}

TEST_F(SpriteTest, LoadTakesItsSizeFromTheFileHeader) {
  const std::string name = AddBitmap("Big.bmp", bmp::Solid24(320, 240, 0xFFFFFF));
  Sprite sprite;
  sprite.Load(name.c_str(), 1);
  EXPECT_GE(sprite.GetObjectNo(), 2);
  EXPECT_EQ(sprite.GetWidth(), 320);
  EXPECT_EQ(sprite.GetHeight(), 240);
  // White in 24 bits has all 16 bits set once converted to the surface's format.
  EXPECT_EQ(ObjectTable[sprite.GetObjectNo()].surface->pixels[0], 0xFFFF);

  // Loading again releases the object held first, so the slot comes back.
  const int first = sprite.GetObjectNo();
  sprite.Load(name.c_str(), 1);
  EXPECT_EQ(sprite.GetObjectNo(), first);
}

// A top-down file stores its height negated; the sprite has the picture's
// real height, so it is drawn.
TEST_F(SpriteTest, ATopDownFileGivesItsRealHeight) {
  BmpDesc s;
  s.width = 2, s.height = -3, s.bitCount = 24;
  // Three rows of 6 bytes, each padded to 8.
  s.pixels.assign(3 * 8, 0xFF);
  const std::string name = AddBitmap("TopDown.bmp", bmp::Make(s));
  Sprite sprite;
  sprite.Load(name.c_str(), 1);
  ASSERT_GE(sprite.GetObjectNo(), 2);
  EXPECT_EQ(sprite.GetWidth(), 2);
  EXPECT_EQ(sprite.GetHeight(), 3);
  EXPECT_EQ(ObjectTable[sprite.GetObjectNo()].height, 3);
}

TEST_F(SpriteTest, SixteenBitFilesLoadThoughTheHeaderReaderRefusesThem) {
  BmpDesc s;
  // The file stores its bottom row first. Bytes 00 7C are 0x7C00, full red in 5-5-5, and 1F 00 is
  // full blue; two zero bytes pad each row to 8. On the surface red becomes 0xF800, because green
  // has 6 bits there, while blue keeps its value.
  s.width = 3, s.height = 2, s.bitCount = 16, s.pixels = {0x00, 0x7C, 0x00, 0x7C, 0x00, 0x7C, 0, 0,
                                                         0x1F, 0x00, 0x1F, 0x00, 0x1F, 0x00, 0, 0};
  const std::string name = AddBitmap("Sixteen.bmp", bmp::Make(s));
  Sprite sprite;
  sprite.Load(name.c_str(), 1);
  ASSERT_GE(sprite.GetObjectNo(), 2);
  EXPECT_EQ(sprite.GetWidth(), 3);
  EXPECT_EQ(sprite.GetHeight(), 2);
  const Surface* surface = ObjectTable[sprite.GetObjectNo()].surface;
  EXPECT_EQ(surface->Row(0)[0], 0x001F);  // top row: blue
  EXPECT_EQ(surface->Row(1)[2], 0xF800);  // bottom row: red
}

TEST_F(SpriteTest, AFileThatIsNotABitmapGivesNothing) {
  Bytes junk = bmp::Solid24(8, 8, 0);
  // Breaks the second signature byte only; the header behind it still says 8 by 8, so the zero
  // sizes below show that nothing was taken from it.
  junk[1] = 'X';
  const std::string name = AddBitmap("Junk.bmp", junk);
  Sprite sprite;
  const std::string errors = ErrorsDuring([&] { sprite.Load(name.c_str(), 1); });
  EXPECT_EQ(errors, ErrorBox("LoadObject", "BMPファイルを読み込めません"));
  EXPECT_EQ(sprite.GetObjectNo(), 0);
  EXPECT_EQ(sprite.GetWidth(), 0);
  EXPECT_EQ(sprite.GetHeight(), 0);
}

TEST_F(SpriteTest, WithoutTheFileInTheCurrentDirectoryTheLoadedPictureGivesTheSize) {
  const std::string name = AddBitmap("Here.bmp", bmp::Solid24(6, 4, 0));
  // Must succeed for the test to mean anything: from the old directory the size would come from
  // the file header again.
  ASSERT_EQ(chdir("/"), 0);
  Sprite sprite;
  sprite.Load(name.c_str(), 1);
  EXPECT_GE(sprite.GetObjectNo(), 2);  // loaded from the program directory
  EXPECT_EQ(sprite.GetWidth(), 6);     // no header here: the picture's own size
  EXPECT_EQ(sprite.GetHeight(), 4);
}

TEST_F(SpriteTest, CreateMakesAFilledObjectOneRowTaller) {
  Sprite sprite;
  sprite.Create(320, 240, 0xFFFFFF, 1);
  ASSERT_GE(sprite.GetObjectNo(), 2);
  EXPECT_EQ(sprite.GetWidth(), 320);
  EXPECT_EQ(sprite.GetHeight(), 240);
  const ObjectSlot& slot = ObjectTable[sprite.GetObjectNo()];
  // The handle reports the 240 rows asked for while the slot has 241, so Row(240) below is the
  // extra row and must be filled too.
  EXPECT_EQ(slot.height, 241);
  EXPECT_EQ(slot.surface->Row(240)[319], 0xFFFF);
  EXPECT_EQ(slot.surface->Row(0)[0], 0xFFFF);

  // A second Create keeps the first object: it stays taken.
  const int first = sprite.GetObjectNo();
  sprite.Create(2, 2, 0, 1);
  EXPECT_EQ(sprite.GetObjectNo(), first + 1);
  EXPECT_NE(ObjectTable[first].surface, nullptr);
}

TEST_F(SpriteTest, ReleaseFreesTheObjectOnceAndZeroesTheHandle) {
  // The second handle takes over slot 2 after the first gives it up. If Release left the old
  // number in the first handle, releasing it again would free the second one's object.
  Sprite a, b;
  a.Release();  // holding nothing: nothing happens
  a.Create(4, 4, 0x1234, 1);
  ASSERT_EQ(a.GetObjectNo(), 2);
  a.Release();
  EXPECT_EQ(a.GetObjectNo(), 0);
  EXPECT_EQ(a.GetWidth(), 0);
  EXPECT_EQ(a.GetHeight(), 0);
  b.Create(4, 4, 0x1234, 1);
  ASSERT_EQ(b.GetObjectNo(), 2);  // the slot came back
  a.Release();                    // a second release does not touch it
  EXPECT_NE(ObjectTable[2].surface, nullptr);
  {
    Sprite scoped;
    scoped.Create(1, 1, 0, 1);
    EXPECT_EQ(scoped.GetObjectNo(), 3);
  }
  EXPECT_EQ(ObjectTable[3].surface, nullptr);  // released by the destructor
}

}  // namespace
