/*
 * Checks how pictures and blank surfaces take up the numbered slots of the global ObjectTable, and
 * what a failing call leaves behind. With a fresh display slots 0 and 1 are filled and the rest
 * are empty, so the first object made is number 2. A slot with a file name counts as taken even
 * without a surface, so a load or create that fails after taking its slot still uses up that
 * number. Bitmaps are written as files and loaded by name; ErrorsDuring returns the error text of
 * the calls inside it.
 */
#include "graphics/object_table.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "display_fixture.h"
#include "graphics/display.h"

namespace {

class ObjectTableTest : public DisplayTest {};

struct FormatCase {
  PixelFormat format;
  // halfMask keeps each field of a pixel shifted right by one inside its own bits, so two halved
  // pixels can be added without a carry into the next field. For 5-6-5 it is 15 << 11 | 31 << 5 |
  // 15 = 0x7BEF.
  int redShift, greenShift, blueShift, redMax, greenMax, blueMax, halfMask;
  // In six bits 135 becomes 33, and 33 << 5 is 0x0420; in five bits it becomes 16, and 16 << 5 is
  // 0x0200.
  std::uint32_t keyPixel;  // what RGB(0, 135, 0) becomes
};

// Format hands the parameter to the fixture, so the display already has that format when the test
// body starts.
class DisplayFormatTest : public DisplayTest, public ::testing::WithParamInterface<FormatCase> {
  PixelFormat Format() const override { return GetParam().format; }
};

TEST_P(DisplayFormatTest, ReadsTheBackBufferFormatAndMakesTheBuiltInObjects) {
  const FormatCase& c = GetParam();
  EXPECT_EQ(RedShift, c.redShift);
  EXPECT_EQ(GreenShift, c.greenShift);
  EXPECT_EQ(BlueShift, c.blueShift);
  EXPECT_EQ(RedMax, c.redMax);
  EXPECT_EQ(GreenMax, c.greenMax);
  EXPECT_EQ(BlueMax, c.blueMax);
  EXPECT_EQ(HalfMask, c.halfMask);
  EXPECT_TRUE(DisplayExists());
  EXPECT_EQ(PresentRect, (Rect{0, 0, 320, 240}));
  ASSERT_NE(BackBuffer, nullptr);
  EXPECT_EQ(BackBuffer->width, 320);
  EXPECT_EQ(BackBuffer->height, 240);
  // Both are surfaces of screen size with an empty name. The slot keeps the key as a 24-bit
  // colour, the surface as a pixel of the display's format, so the two values differ.
  for (int object : {0, 1}) {
    const ObjectSlot& slot = ObjectTable[object];
    ASSERT_NE(slot.surface, nullptr);
    EXPECT_EQ(slot.width, 320);
    EXPECT_EQ(slot.height, 240);
    EXPECT_EQ(slot.colorKey, 0x008700);
    EXPECT_EQ(slot.surface->colorKey, c.keyPixel);
    EXPECT_STREQ(slot.fileName, "");
  }
  for (int object = 2; object < kObjectCount; ++object) {
    ASSERT_EQ(ObjectTable[object].surface, nullptr);
    ASSERT_EQ(ObjectTable[object].fileName[0], '\0');
  }
  EXPECT_EQ(MatchColor(ObjectTable[0].surface, 0x008700), c.keyPixel);
  EXPECT_EQ(MatchColor(nullptr, 0x008700), 0xFFFFFFFFu);
}

INSTANTIATE_TEST_SUITE_P(Formats, DisplayFormatTest,
                         ::testing::Values(FormatCase{kPixelFormat565, 11, 5, 0, 31, 63, 31, 0x7BEF, 0x0420},
                                           FormatCase{kPixelFormat555, 10, 5, 0, 31, 31, 31, 0x3DEF, 0x0200}));

TEST(PixelFormatProbe, AMissingFieldHasShiftAndMaximumZero) {
  // Only red and blue have bits here, so the half mask is 15 << 11 | 15 = 0x780F.
  ProbePixelFormat(PixelFormat{0xF800, 0, 0x001F, 16});
  EXPECT_EQ(GreenShift, 0);
  EXPECT_EQ(GreenMax, 0);
  EXPECT_EQ(HalfMask, 0x780F);
  // The probe writes global variables, so 5-6-5 is put back for tests that run later in the same
  // process.
  ProbePixelFormat(kPixelFormat565);
}

TEST_F(ObjectTableTest, ReleaseDisplayEmptiesEverySlotAndCanRunWithoutADisplay) {
  const int object = CreateObject(8, 8, 1);
  ASSERT_EQ(object, 2);
  ReleaseDisplay();
  EXPECT_FALSE(DisplayExists());
  EXPECT_EQ(BackBuffer, nullptr);
  for (int i : {0, 1, 2}) {
    EXPECT_EQ(ObjectTable[i].surface, nullptr);
    EXPECT_STREQ(ObjectTable[i].fileName, "");
  }
  ReleaseDisplay();  // nothing left: only the window is minimised
  ASSERT_EQ(InitDisplay(320, 240, 2), 1);
}

TEST_F(ObjectTableTest, LoadsFromTheProgramDirectoryIntoTheLowestFreeSlot) {
  const std::string red = AddBitmap("Red.bmp", bmp::Solid24(3, 2, 0xFF0000));
  const std::string green = AddBitmap("Green.bmp", bmp::Solid24(5, 4, 0x008700));
  EXPECT_EQ(LoadObject(red.c_str(), 1), 2);
  EXPECT_EQ(LoadObject(green.c_str(), 1), 3);
  EXPECT_EQ(LoadObject(red.c_str(), 1), 4);

  const ObjectSlot& slot = ObjectTable[3];
  EXPECT_STREQ(slot.fileName, "Bmp\\Green.bmp");
  EXPECT_EQ(slot.width, 5);
  EXPECT_EQ(slot.height, 4);
  ASSERT_NE(slot.surface, nullptr);
  EXPECT_EQ(slot.surface->width, 5);
  EXPECT_EQ(slot.surface->height, 4);
  EXPECT_EQ(slot.colorKey, 0x008700);
  EXPECT_EQ(slot.surface->colorKey, 0x0420u);
  EXPECT_EQ(slot.surface->pixels[0], 0x0420);  // the key green itself
  EXPECT_EQ(ObjectTable[2].surface->pixels[0], 0xF800);

  // Slot 4 is still in use, so getting 3 back shows that a load takes the lowest gap and not the
  // slot after the last one taken.
  ReleaseObject(3);
  EXPECT_EQ(ObjectTable[3].surface, nullptr);
  EXPECT_STREQ(ObjectTable[3].fileName, "");
  EXPECT_EQ(LoadObject(green.c_str(), 1), 3);
}

// A picture loaded again is decoded again only when its file's bytes
// changed: a rewritten file, of the same size or not, gives its new pixels,
// a file made invalid fails as before, and the old bytes back give the old
// picture.
TEST_F(ObjectTableTest, APictureLoadedAgainHasItsFileAsItIsNow) {
  const std::string name = AddBitmap("Again.bmp", bmp::Solid24(3, 2, 0xFF0000));
  ASSERT_EQ(LoadObject(name.c_str(), 1), 2);
  EXPECT_EQ(ObjectTable[2].surface->pixels[0], 0xF800);
  ReleaseObject(2);
  ASSERT_EQ(LoadObject(name.c_str(), 1), 2);
  EXPECT_EQ(ObjectTable[2].surface->pixels[5], 0xF800);
  ReleaseObject(2);

  AddBitmap("Again.bmp", bmp::Solid24(3, 2, 0x0000FF));
  ASSERT_EQ(LoadObject(name.c_str(), 1), 2);
  EXPECT_EQ(ObjectTable[2].surface->pixels[0], 0x001F);
  ReleaseObject(2);

  AddBitmap("Again.bmp", bmp::Solid24(4, 5, 0xFFFFFF));
  ASSERT_EQ(LoadObject(name.c_str(), 1), 2);
  EXPECT_EQ(ObjectTable[2].width, 4);
  EXPECT_EQ(ObjectTable[2].surface->pixels[19], 0xFFFF);
  ReleaseObject(2);

  // Four pixels of three bytes make a row of 12 bytes, which needs no padding, so the byte cut off
  // the end is pixel data. The load must fail although the whole picture was loaded under this
  // name just before.
  bmp::Bytes cut = bmp::Solid24(4, 5, 0xFFFFFF);
  cut.resize(cut.size() - 1);
  AddBitmap("Again.bmp", cut);
  ErrorsDuring([&] { EXPECT_EQ(LoadObject(name.c_str(), 1), 0); });
  // The failed load left its name in slot 2 without a surface, and ReleaseObject does not free
  // such a slot. Clearing the name does; otherwise the next load would return 3.
  std::strcpy(ObjectTable[2].fileName, "");

  AddBitmap("Again.bmp", bmp::Solid24(3, 2, 0xFF0000));
  ASSERT_EQ(LoadObject(name.c_str(), 1), 2);
  EXPECT_EQ(ObjectTable[2].width, 3);
  EXPECT_EQ(ObjectTable[2].surface->pixels[0], 0xF800);
}

TEST_F(ObjectTableTest, NameLengthIsCheckedBeforeASlotIsTaken) {
  const std::string name259(259, 'a'), name260(260, 'a');
  std::string errors = ErrorsDuring([&] { EXPECT_EQ(LoadObject(name260.c_str(), 1), 0); });
  EXPECT_EQ(errors, ErrorBox("LoadObject", "ファイル名が長すぎます"));
  EXPECT_EQ(ObjectTable[2].fileName[0], '\0');

  // 259 characters are accepted; no such picture exists, but the slot stays
  // taken all the same.
  errors = ErrorsDuring([&] { EXPECT_EQ(LoadObject(name259.c_str(), 1), 0); });
  EXPECT_EQ(errors, ErrorBox("LoadObject", "BMPファイルを読み込めません"));
  EXPECT_EQ(std::strlen(ObjectTable[2].fileName), 259u);
  EXPECT_EQ(ObjectTable[2].surface, nullptr);
  EXPECT_EQ(CreateObject(4, 4, 1), 3);

  // An overlong name stops the swap before the old picture is dropped, unlike a missing file,
  // which costs the slot its surface.
  errors = ErrorsDuring([&] { EXPECT_EQ(SwapObject(name260.c_str(), 3, 1), 0); });
  EXPECT_EQ(errors, ErrorBox("SwapObject", "ファイル名が長すぎます"));
  EXPECT_NE(ObjectTable[3].surface, nullptr);
}

TEST_F(ObjectTableTest, AMissingPictureFailsAndKeepsItsSlot) {
  const std::string errors = ErrorsDuring([] { EXPECT_EQ(LoadObject("Bmp\\Missing.bmp", 1), 0); });
  EXPECT_EQ(errors, ErrorBox("LoadObject", "BMPファイルを読み込めません"));
  EXPECT_STREQ(ObjectTable[2].fileName, "Bmp\\Missing.bmp");
  // Without a surface the slot cannot be released; it stays taken.
  ReleaseObject(2);
  EXPECT_STREQ(ObjectTable[2].fileName, "Bmp\\Missing.bmp");
  EXPECT_EQ(CreateObject(1, 1, 1), 3);
}

TEST_F(ObjectTableTest, AnInvalidFileIsNotLoaded) {
  bmp::Bytes truncated = bmp::Solid24(4, 4, 0xFFFFFF);
  truncated.resize(truncated.size() - 1);
  const std::string name = AddBitmap("Cut.bmp", truncated);
  const std::string errors = ErrorsDuring([&] { EXPECT_EQ(LoadObject(name.c_str(), 1), 0); });
  EXPECT_EQ(errors, ErrorBox("LoadObject", "BMPファイルを読み込めません"));
}

TEST_F(ObjectTableTest, EverySlotTaken) {
  // A name alone makes a slot taken, so the table can be filled without making a single surface.
  for (int i = 2; i < kObjectCount; ++i) std::strcpy(ObjectTable[i].fileName, "taken");
  const std::string red = AddBitmap("Red.bmp", bmp::Solid24(1, 1, 0xFF0000));
  std::string errors = ErrorsDuring([&] { EXPECT_EQ(LoadObject(red.c_str(), 1), 0); });
  EXPECT_EQ(errors, ErrorBox("LoadObject", "オブジェクト数が多過ぎます"));
  errors = ErrorsDuring([] { EXPECT_EQ(CreateObject(1, 1, 1), 0); });
  EXPECT_EQ(errors, ErrorBox("CreateObject", "オブジェクト数が多過ぎます"));

  ObjectTable[kObjectCount - 1].fileName[0] = '\0';
  EXPECT_EQ(CreateObject(1, 1, 1), kObjectCount - 1);
  // These slots have names but no surfaces, and ReleaseObject would leave them as they are, so
  // they are reset directly. The last slot holds a real object and is left out.
  for (int i = 2; i < kObjectCount - 1; ++i) ResetObjectSlot(i);
}

TEST_F(ObjectTableTest, CreatedObjectsHaveAnExtraRowThatFillCovers) {
  const int object = CreateObject(320, 240, 1);
  ASSERT_EQ(object, 2);
  const ObjectSlot& slot = ObjectTable[object];
  EXPECT_STREQ(slot.fileName, "NULLOBJECT");
  EXPECT_EQ(slot.width, 320);
  // The extra row counts in the slot's height as well as in the surface's, and the loop below runs
  // over it as row 240.
  EXPECT_EQ(slot.height, 241);
  ASSERT_NE(slot.surface, nullptr);
  EXPECT_EQ(slot.surface->height, 241);
  EXPECT_EQ(slot.surface->colorKey, 0x0420u);

  EXPECT_EQ(FillObject(object, 0xFFFFFF), kDrawOk);
  for (int y = 0; y < 241; ++y)
    for (int x = 0; x < 320; ++x) ASSERT_EQ(slot.surface->Row(y)[x], 0xFFFF) << x << "," << y;
  // The fill value is a raw pixel and not a 24-bit colour: its low 16 bits are used, so 0x12345
  // gives 0x2345.
  EXPECT_EQ(FillObject(object, 0x12345), kDrawOk);
  EXPECT_EQ(slot.surface->Row(240)[319], 0x2345);

  EXPECT_EQ(FillObject(3, 0), kDrawFailed);  // no surface there
  EXPECT_EQ(FillObject(-1, 0), kDrawFailed);
}

TEST_F(ObjectTableTest, ASurfaceThatCannotBeMadeFailsWithItsOwnContext) {
  std::string errors = ErrorsDuring([] { EXPECT_EQ(CreateObject(0, 10, 1), 0); });
  EXPECT_EQ(errors, ErrorBox("CREATE ERROR", "スプライトを作成できません"));
  EXPECT_STREQ(ObjectTable[2].fileName, "NULLOBJECT");
  EXPECT_EQ(ObjectTable[2].surface, nullptr);
  errors = ErrorsDuring([] { EXPECT_EQ(CreateObject(10, -1, 1), 0); });  // 0 rows with the extra one
  EXPECT_EQ(errors, ErrorBox("CREATE ERROR", "スプライトを作成できません"));
  errors = ErrorsDuring([] { EXPECT_EQ(CreateObject(100000, 100000, 1), 0); });
  EXPECT_EQ(errors, ErrorBox("CREATE ERROR", "スプライトを作成できません"));
  // The three failed calls left their names in slots 2, 3 and 4, so the first one that works gets
  // 5.
  EXPECT_EQ(CreateObject(1, 0, 1), 5);  // one row: the extra one
}

TEST_F(ObjectTableTest, SwapLoadsAnotherPictureIntoTheSameSlot) {
  const std::string red = AddBitmap("Red.bmp", bmp::Solid24(2, 2, 0xFF0000));
  const std::string blue = AddBitmap("Blue.bmp", bmp::Solid24(3, 1, 0x0000FF));
  ASSERT_EQ(LoadObject(red.c_str(), 1), 2);
  EXPECT_EQ(SwapObject(blue.c_str(), 2, 1), 1);
  EXPECT_STREQ(ObjectTable[2].fileName, "Bmp\\Blue.bmp");
  EXPECT_EQ(ObjectTable[2].width, 3);
  EXPECT_EQ(ObjectTable[2].height, 1);
  EXPECT_EQ(ObjectTable[2].surface->pixels[0], 0x001F);

  // A swap that cannot read its file does not bring the old picture back: the slot ends up with
  // the new name and no surface.
  const std::string errors = ErrorsDuring([] { EXPECT_EQ(SwapObject("Bmp\\Gone.bmp", 2, 1), 0); });
  EXPECT_EQ(errors, ErrorBox("SwapObject", "BMPファイルを読み込めません"));
  EXPECT_STREQ(ObjectTable[2].fileName, "Bmp\\Gone.bmp");
  EXPECT_EQ(ObjectTable[2].surface, nullptr);
}

}  // namespace
