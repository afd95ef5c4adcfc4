// The colour-keyed draw by spans against the per-pixel test, with every
// version of the row kernels, over pictures whose rows mix long and short
// runs of both kinds, drawn whole and cut at every edge.
#include "graphics/key_spans.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "display_fixture.h"
#include "graphics/blit.h"
#include "graphics/pixel_rows.h"

namespace {

constexpr std::uint16_t kKey = 0x0420;  // the default key on 5-6-5

class KeySpansTest : public DisplayTest {};

// Rows of runs of random lengths (1 to 40), keyed or not; the first rows
// are the plain cases (all keyed, all opaque, alternate pixels).
int MakeRunsPicture(int width, int height, std::uint32_t seed) {
  const int object = CreateObject(width, height, 1);
  Surface* s = ObjectTable[object].surface;
  std::mt19937 random(seed);
  for (int y = 0; y < s->height; ++y) {
    std::uint16_t* row = s->Row(y);
    bool keyed = random() % 2 == 0;
    for (int x = 0; x < width;) {
      long length = 1 + random() % (random() % 2 ? 40 : 6);
      if (y == 0 || y == 1) length = width;
      if (y == 2) length = 1;
      for (long i = 0; i < length && x < width; ++i, ++x)
        row[x] = keyed ? kKey : static_cast<std::uint16_t>(0x8000 | y << 8 | x);
      keyed = y == 0 ? true : y == 1 ? false : !keyed;
    }
  }
  BuildKeySpans(s);
  return object;
}

// Rows of one opaque run each, anywhere and of any length up to the whole
// width, every fifth row keyed all along: the pictures drawn a copy a row.
int MakeOneRunPicture(int width, int height, std::uint32_t seed) {
  const int object = CreateObject(width, height, 1);
  Surface* s = ObjectTable[object].surface;
  std::mt19937 random(seed);
  for (int y = 0; y < s->height; ++y) {
    const long start = y == 1 ? 0 : random() % width;
    const long end = y == 1 ? width : start + 1 + random() % (width - start);
    for (long x = 0; x < width; ++x)
      s->Row(y)[x] = y % 5 == 3 || x < start || x >= end ? kKey : static_cast<std::uint16_t>(0x8000 | y << 8 | x);
  }
  BuildKeySpans(s);
  return object;
}

void FillBack(std::uint32_t seed) {
  std::mt19937 random(seed);
  for (int y = 0; y < BackBuffer->height; ++y)
    for (int x = 0; x < BackBuffer->width; ++x) BackBuffer->Row(y)[x] = static_cast<std::uint16_t>(random() & 0x7FFF);
}

// Draws and compares every pixel of the screen with the per-pixel result.
void ExpectDrawnAsKeyed(int object, int x, int y, int left, int top, int right, int bottom) {
  const Surface* s = ObjectTable[object].surface;
  FillBack(x * 7 + y);
  std::vector<std::uint16_t> want(BackBuffer->pixels, BackBuffer->pixels + 320 * 240);
  for (int sy = top; sy < bottom; ++sy) {
    for (int sx = left; sx < right; ++sx) {
      const int dx = x + sx - left, dy = y + sy - top;
      if (dx < 0 || dy < 0 || dx >= 320 || dy >= 240 || s->Row(sy)[sx] == kKey) continue;
      want[dy * 320 + dx] = s->Row(sy)[sx];
    }
  }
  DrawObject(x, y, object, left, top, right, bottom, 0);
  for (int i = 0; i < 320 * 240; ++i)
    ASSERT_EQ(BackBuffer->pixels[i], want[i]) << "drawn at " << x << "," << y << " from " << left << "," << top
                                              << ": pixel " << i % 320 << "," << i / 320;
}

// The same picture drawn whole and cut at every edge.
void ExpectDrawnAsKeyedWholeAndCut(int object) {
  const int w = ObjectTable[object].width, h = ObjectTable[object].height;
  ExpectDrawnAsKeyed(object, 10, 20, 0, 0, w, h);              // whole
  ExpectDrawnAsKeyed(object, -3, 5, 0, 0, w, h);               // cut on the left
  ExpectDrawnAsKeyed(object, -(w / 2), -1, 0, 0, w, h);        // half off the top-left corner
  ExpectDrawnAsKeyed(object, 320 - w / 3, 235, 0, 0, w, h);    // cut right and below
  ExpectDrawnAsKeyed(object, 40, 40, w / 4, 1, w - w / 5, h);  // a part from the middle
  ExpectDrawnAsKeyed(object, 319, 0, w - 1, 0, w, h);          // one column
}

TEST_F(KeySpansTest, EveryKernelDrawsThePixelsOfTheKeyTestWholeAndCut) {
  const struct {
    int width, height;
  } sizes[] = {{1, 3}, {5, 4}, {15, 6}, {17, 6}, {46, 46}, {131, 20}, {320, 12}};
  for (PixelRowLevel level : {PixelRowLevel::kPlain, PixelRowLevel::kSse2, PixelRowLevel::kAvx2,
                              PixelRowLevel::kAvx512}) {
    if (!SelectPixelRows(level)) continue;
    SCOPED_TRACE(static_cast<int>(level));
    for (const auto& size : sizes) {
      const int w = size.width, h = size.height + 1;  // CreateObject's extra row
      for (bool oneRun : {false, true}) {
        const auto seed = static_cast<std::uint32_t>(w * 31 + h);
        const int object = oneRun ? MakeOneRunPicture(size.width, size.height, seed)
                                  : MakeRunsPicture(size.width, size.height, seed);
        const KeySpans* spans = CurrentKeySpans(*ObjectTable[object].surface, kKey);
        ASSERT_NE(spans, nullptr);
        if (oneRun) ASSERT_TRUE(spans->oneCopyARow);
        ExpectDrawnAsKeyedWholeAndCut(object);
        ReleaseObject(object);
      }
    }
  }
  SelectPixelRows(BestPixelRowLevel());
}

// Screen-wide opaque rows one after another are copied as one block; a row
// with a keyed pixel, a cut edge or a shorter window breaks the block.
TEST_F(KeySpansTest, ScreenWideOpaqueRowsAreDrawnAsTheKeyTestDraws) {
  const int object = CreateObject(320, 12, 1);
  Surface* s = ObjectTable[object].surface;
  for (int y = 0; y < s->height; ++y)
    for (int x = 0; x < 320; ++x) s->Row(y)[x] = static_cast<std::uint16_t>(0x8000 | y << 9 | x);
  // Opaque everywhere first, as wide as the screen and narrower.
  const int narrow = CreateObject(100, 15, 1);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 100; ++x) ObjectTable[narrow].surface->Row(y)[x] = static_cast<std::uint16_t>(0x9000 | y << 7 | x);
  BuildKeySpans(s);
  BuildKeySpans(ObjectTable[narrow].surface);
  ASSERT_TRUE(s->keySpans.solid);
  ASSERT_TRUE(ObjectTable[narrow].surface->keySpans.solid);
  for (PixelRowLevel level : {PixelRowLevel::kPlain, PixelRowLevel::kSse2, PixelRowLevel::kAvx2,
                              PixelRowLevel::kAvx512}) {
    if (!SelectPixelRows(level)) continue;
    SCOPED_TRACE(static_cast<int>(level));
    ExpectDrawnAsKeyed(object, 0, 0, 0, 0, 320, 13);
    ExpectDrawnAsKeyed(object, 0, 233, 0, 0, 320, 13);
    ExpectDrawnAsKeyed(object, 7, 9, 0, 0, 320, 13);
    ExpectDrawnAsKeyed(narrow, 110, 112, 0, 0, 100, 16);
    ExpectDrawnAsKeyed(narrow, -20, -3, 0, 0, 100, 16);
    ExpectDrawnAsKeyed(narrow, 300, 230, 10, 2, 90, 14);
  }
  s->Row(5)[200] = kKey;
  s->Row(9)[0] = kKey;
  BuildKeySpans(s);
  for (PixelRowLevel level : {PixelRowLevel::kPlain, PixelRowLevel::kSse2, PixelRowLevel::kAvx2,
                              PixelRowLevel::kAvx512}) {
    if (!SelectPixelRows(level)) continue;
    SCOPED_TRACE(static_cast<int>(level));
    ExpectDrawnAsKeyed(object, 0, 0, 0, 0, 320, 13);
    ExpectDrawnAsKeyed(object, 0, -4, 0, 0, 320, 13);   // cut at the top
    ExpectDrawnAsKeyed(object, 0, 233, 0, 0, 320, 13);  // and at the bottom
    ExpectDrawnAsKeyed(object, 0, 50, 0, 3, 320, 11);   // rows from the middle
    ExpectDrawnAsKeyed(object, -1, 50, 0, 0, 320, 13);  // a column short on the left
    ExpectDrawnAsKeyed(object, 1, 50, 0, 0, 320, 13);   // and on the right
    ExpectDrawnAsKeyed(object, 0, 50, 1, 0, 320, 13);   // a narrower window
  }
  SelectPixelRows(BestPixelRowLevel());
}

TEST_F(KeySpansTest, LoadedPicturesHaveSpansAndChangedPixelsOrKeyDropThem) {
  bmp::BmpDesc d;
  d.width = 40;
  d.height = 2;
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 40; ++x) {
      const bool keyed = (x / 3) % 2 == 0 || x >= 30;
      d.pixels.push_back(keyed ? 0x00 : static_cast<std::uint8_t>(x * 6));
      d.pixels.push_back(keyed ? 0x87 : 0x10);
      d.pixels.push_back(keyed ? 0x00 : 0xFF);
    }
  }
  const int object = LoadObject(AddBitmap("Runs.bmp", bmp::Make(d)).c_str(), 1);
  ASSERT_NE(object, 0);
  Surface* s = ObjectTable[object].surface;
  ASSERT_NE(CurrentKeySpans(*s, kKey), nullptr);
  ExpectDrawnAsKeyed(object, 3, 3, 0, 0, 40, 2);

  // A fill makes every pixel opaque: the old spans would leave gaps.
  FillObject(object, 0x1234);
  EXPECT_EQ(CurrentKeySpans(*s, kKey), nullptr);
  ClearScreen();
  DrawObject(0, 0, object, 0, 0, 40, 2, 0);
  for (int x = 0; x < 40; ++x) ASSERT_EQ(BackBuffer->Row(1)[x], 0x1234) << x;

  // Another key: the spans made for the old one no longer count.
  ASSERT_EQ(SwapObject("Bmp\\Runs.bmp", object, 1), 1);
  s = ObjectTable[object].surface;
  ASSERT_NE(CurrentKeySpans(*s, kKey), nullptr);
  SetSurfaceColorKey(s, 0x000000);
  EXPECT_EQ(CurrentKeySpans(*s, s->colorKey), nullptr);
  ClearScreen();
  DrawObject(0, 0, object, 0, 0, 40, 2, 0);
  EXPECT_EQ(BackBuffer->Row(0)[0], kKey);  // the old key's pixels are drawn now
}

}  // namespace
