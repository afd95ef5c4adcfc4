#include "graphics/blit.h"

#include <gtest/gtest.h>

#include "display_fixture.h"

namespace {

// A picture whose every pixel tells where it came from (bit 15 set keeps it
// clear of the colour key).
int MakeGrid(int width, int height) {
  const int object = CreateObject(width, height, 1);
  Surface* s = ObjectTable[object].surface;
  for (int y = 0; y < s->height; ++y)
    for (int x = 0; x < s->width; ++x) s->Row(y)[x] = static_cast<std::uint16_t>(0x8000 | y << 7 | x);
  return object;
}

class BlitTest : public DisplayTest {};

TEST_F(BlitTest, ClearScreenMakesEveryPixelZero) {
  for (int i = 0; i < 320 * 240; ++i) BackBuffer->pixels[i] = 0xFFFF;
  EXPECT_EQ(ClearScreen(), kDrawOk);
  for (int i = 0; i < 320 * 240; ++i) ASSERT_EQ(BackBuffer->pixels[i], 0) << i;
}

TEST_F(BlitTest, DrawsUnscaledAndCutsAtEveryEdgeOfTheScreen) {
  const int grid = MakeGrid(64, 48);
  struct Case {
    int x, y, left, top, right, bottom;
  } cases[] = {
      {10, 20, 0, 0, 64, 48},     // whole, inside
      {-20, 0, 0, 0, 64, 48},     // right 44 columns at the left edge
      {0, 230, 0, 0, 64, 48},     // top 10 rows at the bottom edge
      {300, 5, 0, 0, 64, 48},     // left 20 columns at the right edge
      {7, -40, 0, 0, 64, 48},     // bottom 8 rows at the top edge
      {-60, -44, 0, 0, 64, 48},   // a corner of 4 x 4
      {316, 236, 0, 0, 64, 48},   // the opposite corner
      {100, 100, 10, 0, 20, 48},  // one cell of a strip
      {100, 100, 5, 5, 5, 30},    // srcRight = srcLeft: nothing
      {100, 100, 20, 0, 10, 48},  // reversed: refused
      {100, 100, 0, 0, 65, 48},   // past the picture: refused
      {320, 0, 0, 0, 64, 48},     // just off the right
      {0, -48, 0, 0, 64, 48},     // just off the top
  };
  for (const Case& c : cases) {
    ClearScreen();
    DrawObject(c.x, c.y, grid, c.left, c.top, c.right, c.bottom, 0);
    const bool valid = c.left <= c.right && c.right <= 64 && c.bottom <= 48;
    int drawn = 0;
    for (int y = 0; y < 240; ++y) {
      for (int x = 0; x < 320; ++x) {
        const int sx = x - c.x + c.left, sy = y - c.y + c.top;
        const bool inside = valid && sx >= c.left && sx < c.right && sy >= c.top && sy < c.bottom;
        const std::uint16_t want = inside ? static_cast<std::uint16_t>(0x8000 | sy << 7 | sx) : 0;
        ASSERT_EQ(BackBuffer->Row(y)[x], want) << "case at " << c.x << "," << c.y << " pixel " << x << "," << y;
        drawn += inside;
      }
    }
    if (c.x == -20) {
      EXPECT_EQ(drawn, 44 * 48);
    }
    if (c.y == 230) {
      EXPECT_EQ(drawn, 64 * 10);
    }
  }
}

TEST_F(BlitTest, DrawingNothingOrFromAnEmptySlotIsHarmless) {
  ClearScreen();
  DrawObject(0, 0, 7, 0, 0, 10, 10, 0);    // no surface
  DrawObject(0, 0, -1, 0, 0, 10, 10, 0);   // no such object
  DrawObject(0, 0, 99999, 0, 0, 10, 10, 0);
  for (int i = 0; i < 320 * 240; ++i) ASSERT_EQ(BackBuffer->pixels[i], 0);
}

struct KeyCase {
  PixelFormat format;
  std::uint16_t key;
};

class ColourKeyTest : public DisplayTest, public ::testing::WithParamInterface<KeyCase> {
  PixelFormat Format() const override { return GetParam().format; }
};

TEST_P(ColourKeyTest, OnlyTheExactKeyValueIsTransparent) {
  const std::uint16_t key = GetParam().key;
  const int object = CreateObject(5, 1, 1);
  ASSERT_EQ(ObjectTable[object].surface->colorKey, key);
  const std::uint16_t row[5] = {key, static_cast<std::uint16_t>(key ^ 1), static_cast<std::uint16_t>(key ^ 0x8000),
                                key, 0};
  std::copy(row, row + 5, ObjectTable[object].surface->pixels);
  for (int x = 0; x < 5; ++x) BackBuffer->pixels[x] = 0x1111;
  DrawObject(0, 0, object, 0, 0, 5, 1, 0);
  const std::uint16_t want[5] = {0x1111, row[1], row[2], 0x1111, 0};  // black is drawn
  for (int x = 0; x < 5; ++x) EXPECT_EQ(BackBuffer->pixels[x], want[x]) << x;
}

INSTANTIATE_TEST_SUITE_P(Formats, ColourKeyTest,
                         ::testing::Values(KeyCase{kPixelFormat565, 0x0420}, KeyCase{kPixelFormat555, 0x0200}));

}  // namespace
