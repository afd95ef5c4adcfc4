/*
 * Builds bitmap files in memory, passes them through ParseBitmap and then a decoder, and compares
 * the pixels with values worked out by hand. Decode joins the two steps and turns a refusal into
 * an empty vector, so one helper serves both the format tests and the refusal tests. The later
 * tests call the parser directly, to decode into a surface or to feed it randomly damaged files.
 */
#include "graphics/bitmap_decode.h"

#include <gtest/gtest.h>

#include <random>

#include "bmp_builder.h"

namespace {

using bmp::Bytes;
using bmp::BmpDesc;

constexpr std::uint32_t K = 0x000000, W = 0xFFFFFF, R = 0xFF0000, G = 0x00FF00, B = 0x0000FF;

// The picture as top-down 0x00RRGGBB, or an empty vector when refused.
std::vector<std::uint32_t> Decode(const Bytes& file) {
  BitmapLayout layout;
  // An empty vector can only mean refusal, because a width or height of 0 is itself refused. The
  // decoder gets the layout alone, without the file, so the file is kept alive across both calls.
  if (!ParseBitmap(file.data(), file.size(), &layout)) return {};
  // The height is used as a size here, so the parser has to report it as positive even when the
  // file stores a negative one for top-down rows.
  std::vector<std::uint32_t> rgb(static_cast<std::size_t>(layout.width) * layout.height);
  DecodeBitmapToRgb(layout, rgb.data());
  return rgb;
}

using Pixels = std::vector<std::uint32_t>;

TEST(BitmapDecode, OneBitRowsAreBottomUpAndPadded) {
  BmpDesc s;
  s.width = 3, s.height = 2, s.bitCount = 1, s.palette = {K, W};
  // The leftmost pixel is the highest bit, and three bits still take four bytes because rows are
  // padded to a multiple of four. The stored order is bottom row first, while the expected list
  // starts at the top.
  s.pixels = {0b00100000, 0, 0, 0,   // bottom row: K K W
              0b10100000, 0, 0, 0};  // top row:    W K W
  EXPECT_EQ(Decode(bmp::Make(s)), (Pixels{W, K, W, K, K, W}));
}

TEST(BitmapDecode, FourBitWithAShortPalette) {
  BmpDesc s;
  s.width = 3, s.height = 1, s.bitCount = 4, s.clrUsed = 3, s.palette = {R, G, B};
  // The high nibble comes first: indices 0, 1 and 2, then a padding nibble. With clrUsed at 3 the
  // pixels follow directly after three palette entries instead of sixteen.
  s.pixels = {0x01, 0x20, 0, 0};
  EXPECT_EQ(Decode(bmp::Make(s)), (Pixels{R, G, B}));
}

TEST(BitmapDecode, EightBitTopDown) {
  BmpDesc s;
  // A negative height marks rows stored from the top, so the expected pixels follow the stored
  // order: 0 1 gives R B, then 1 0 gives B R.
  s.width = 2, s.height = -2, s.bitCount = 8, s.clrUsed = 2, s.palette = {R, B};
  s.pixels = {0, 1, 0, 0,   // first row stored is the top
              1, 0, 0, 0};
  EXPECT_EQ(Decode(bmp::Make(s)), (Pixels{R, B, B, R}));
}

TEST(BitmapDecode, EightBitIndexPastThePaletteIsBlack) {
  BmpDesc s;
  s.width = 2, s.height = 1, s.bitCount = 8, s.clrUsed = 1, s.palette = {W};
  // Index 7 has no entry in a palette of one colour. The file is still accepted, and that pixel
  // becomes black instead of being read from beyond the palette.
  s.pixels = {0, 7, 0, 0};
  EXPECT_EQ(Decode(bmp::Make(s)), (Pixels{W, K}));
}

TEST(BitmapDecode, SixteenBitPlainIsFiveFiveFiveWidenedByRepeatingBits) {
  BmpDesc s;
  s.width = 3, s.height = 1, s.bitCount = 16;
  // Without masks each field has five bits. Widening repeats the top bits at the bottom: 16
  // becomes 16 << 3 | 16 >> 2 = 132 = 0x84, and 31 becomes 255.
  s.pixels = {0x00, 0x7C, 0xE0, 0x03, 0x10, 0x00, 0, 0};  // red, green, blue 16
  EXPECT_EQ(Decode(bmp::Make(s)), (Pixels{R, G, 0x000084}));
}

TEST(BitmapDecode, SixteenBitFieldsFiveSixFive) {
  BmpDesc s;
  s.width = 3, s.height = 1, s.bitCount = 16, s.compression = 3, s.masks = {0xF800, 0x07E0, 0x001F};
  // Green has six bits here, so 1 widens to 1 << 2 = 4, while the five-bit blue 1 widens to 1 << 3
  // = 8. Their repeated top bits are zero.
  s.pixels = {0x00, 0xF8, 0x20, 0x00, 0x01, 0x00, 0, 0};  // red 31, green 1, blue 1
  EXPECT_EQ(Decode(bmp::Make(s)), (Pixels{R, 0x000400, 0x000008}));
}

TEST(BitmapDecode, TwentyFourBitIsBlueGreenRed) {
  BmpDesc s;
  s.width = 2, s.height = 1, s.bitCount = 24;
  // Two pixels take six bytes, and the last two zeros pad the row to eight.
  s.pixels = {0x11, 0x22, 0x33, 0xAA, 0xBB, 0xCC, 0, 0};
  EXPECT_EQ(Decode(bmp::Make(s)), (Pixels{0x332211, 0xCCBBAA}));
}

TEST(BitmapDecode, ThirtyTwoBitPlainAndWithFields) {
  BmpDesc s;
  s.width = 1, s.height = 1, s.bitCount = 32;
  // The fourth byte, 0x99, belongs to no colour and must not show in the result.
  s.pixels = {0x11, 0x22, 0x33, 0x99};
  EXPECT_EQ(Decode(bmp::Make(s)), (Pixels{0x332211}));

  // The same four bytes are decoded again. With red masked from the low byte, 0x11 moves from blue
  // to red.
  s.compression = 3, s.masks = {0x000000FF, 0x0000FF00, 0x00FF0000};  // red in the low byte
  EXPECT_EQ(Decode(bmp::Make(s)), (Pixels{0x112233}));
}

TEST(BitmapDecode, LaterHeadersCarryTheirMasksInside) {
  BmpDesc s;
  s.width = 1, s.height = 1, s.bitCount = 16, s.compression = 3, s.headerSize = 124;
  s.pixels = {0x1F, 0x00, 0, 0};
  Bytes file = bmp::Make(s);
  const std::uint32_t masks[3] = {0x001F, 0x07E0, 0xF800};  // red in the low bits
  // The masks sit 40 bytes into the 124-byte header, which itself follows the 14-byte file header.
  // They are patched in here because Make would append s.masks after the whole header. The pixel
  // 0x001F then fills the red field and nothing else.
  for (int i = 0; i < 3; ++i)
    for (int b = 0; b < 4; ++b) file[14 + 40 + 4 * i + b] = (masks[i] >> (8 * b)) & 0xFF;
  EXPECT_EQ(Decode(file), (Pixels{R}));
}

TEST(BitmapDecode, CoreHeaderWithThreeBytePalette) {
  // Written by hand because Make lays out the longer header, while this one has 12 bytes with
  // 16-bit sizes. The pixel offset in the file header stays 0, so the pixels have to be found
  // right behind the palette, at 14 + 12 + 6 = 32.
  Bytes file = {'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  bmp::Put32(file, 12);
  bmp::Put16(file, 2);  // width
  bmp::Put16(file, 1);  // height
  bmp::Put16(file, 1);
  bmp::Put16(file, 1);  // bits
  file.insert(file.end(), {0xFF, 0, 0, 0, 0, 0xFF});  // blue, red
  file.insert(file.end(), {0b01000000, 0, 0, 0});
  EXPECT_EQ(Decode(file), (Pixels{B, R}));
}

TEST(BitmapDecode, ResourceDataStartsAtTheInfoHeader) {
  BmpDesc s;
  s.width = 1, s.height = 1, s.bitCount = 8, s.clrUsed = 1, s.palette = {G}, s.fileHeader = false;
  s.pixels = {0, 0, 0, 0};
  EXPECT_EQ(Decode(bmp::Make(s)), (Pixels{G}));
}

TEST(BitmapDecode, RunLengthEightBit) {
  BmpDesc s;
  s.width = 4, s.height = 3, s.bitCount = 8, s.compression = 1, s.clrUsed = 3, s.palette = {K, R, G};
  // The expected rows read in the opposite order to the stream, which begins at the bottom.
  // Columns that no run or literal covers, such as the fourth of the bottom row, come out as K,
  // the colour of index 0.
  s.pixels = {
      3, 1, 0, 0,           // bottom row: three of 1, end of line
      0, 2, 2, 0, 2, 2, 0, 0,  // move right 2, two of 2, end of line
      0, 4, 1, 2, 1, 2,     // literal 1 2 1 2
      0, 1,                 // end of bitmap
  };
  EXPECT_EQ(Decode(bmp::Make(s)), (Pixels{R, G, R, G,  //
                                          K, K, G, G,  //
                                          R, R, R, K}));
}

TEST(BitmapDecode, RunLengthFourBit) {
  BmpDesc s;
  s.width = 5, s.height = 2, s.bitCount = 4, s.compression = 2, s.clrUsed = 4, s.palette = {K, R, G, B};
  // A run alternates the two nibbles of its byte, so five pixels of 0x12 are 1 2 1 2 1. The
  // literal of three nibbles fills two bytes, an even count that needs no padding.
  s.pixels = {5, 0x12, 0, 0,           // bottom: 1 2 1 2 1
              0, 3, 0x12, 0x30, 0, 1};  // top: literal 1 2 3, end
  EXPECT_EQ(Decode(bmp::Make(s)), (Pixels{R, G, B, K, K,  //
                                          R, G, R, G, R}));
}

TEST(BitmapDecode, RunsPastTheRowAreCut) {
  BmpDesc s;
  s.width = 2, s.height = 1, s.bitCount = 8, s.compression = 1, s.clrUsed = 2, s.palette = {K, W};
  // A run of nine in a row of two pixels keeps the first two; the surplus neither wraps into
  // another row nor makes the file invalid.
  s.pixels = {9, 1, 0, 1};
  EXPECT_EQ(Decode(bmp::Make(s)), (Pixels{W, W}));
}

TEST(BitmapDecode, LargestSideIsAccepted) {
  BmpDesc s;
  s.width = kMaxBitmapSide, s.height = 1, s.bitCount = 1, s.palette = {K, W};
  // One bit per pixel, so a side divided by 8 is a full row. This holds only while kMaxBitmapSide
  // is a multiple of 32, as rows are padded to four bytes.
  s.pixels.assign(kMaxBitmapSide / 8, 0);
  EXPECT_EQ(Decode(bmp::Make(s)).size(), static_cast<std::size_t>(kMaxBitmapSide));
}

TEST(BitmapDecode, RefusesInvalidAndTruncatedFiles) {
  // A valid picture that the cases below each spoil in one way: two pixels take 6 bytes, padded to
  // 8, and two rows make the 16.
  auto base = [] {
    BmpDesc s;
    s.width = 2, s.height = 2, s.bitCount = 24;
    s.pixels.assign(16, 0x40);
    return s;
  };
  auto rle = [] {
    BmpDesc s;
    // clrUsed stays 0, which at 8 bits means a full palette, so all 256 entries have to be present
    // before the stream.
    s.width = 4, s.height = 1, s.bitCount = 8, s.compression = 1, s.palette.assign(256, W);
    return s;
  };
  struct Case {
    const char* what;
    Bytes file;
  };
  std::vector<Case> cases;
  auto add = [&](const char* what, const BmpDesc& s) { cases.push_back({what, bmp::Make(s)}); };
  {
    BmpDesc s = base();
    s.pixels.pop_back();
    add("pixel data one byte short", s);
  }
  { BmpDesc s = base(); s.planes = 2; add("two planes", s); }
  { BmpDesc s = base(); s.bitCount = 2; add("two bits per pixel", s); }
  { BmpDesc s = base(); s.width = 0; add("width 0", s); }
  { BmpDesc s = base(); s.width = -2; add("negative width", s); }
  { BmpDesc s = base(); s.height = 0; add("height 0", s); }
  { BmpDesc s = base(); s.width = kMaxBitmapSide + 1; add("too wide", s); }
  { BmpDesc s = base(); s.height = -(kMaxBitmapSide + 1); add("too tall top-down", s); }
  { BmpDesc s = base(); s.height = kMaxBitmapSide + 1; add("too tall", s); }
  {
    BmpDesc s = base();
    // The true size of 2^32 bytes becomes 0 in 32-bit arithmetic, which would wrongly fit the 16
    // bytes stored.
    s.width = kMaxBitmapSide, s.height = kMaxBitmapSide, s.bitCount = 32;
    add("4 GiB of pixels in a tiny file", s);
  }
  { BmpDesc s = base(); s.headerSize = 20; add("unknown header size", s); }
  { BmpDesc s = base(); s.compression = 4; add("embedded JPEG", s); }
  { BmpDesc s = base(); s.compression = 3; s.masks = {0xF800, 0x07E0, 0x001F}; add("bit fields at 24 bits", s); }
  {
    BmpDesc s = base();
    s.bitCount = 16, s.compression = 3, s.masks = {0xF00F, 0x07E0, 0x0010};
    add("mask with a gap", s);
  }
  {
    BmpDesc s = base();
    // Four colours are announced and three written. With no pixels behind them the file ends
    // inside the palette, 12 bytes into the 16 needed.
    s.bitCount = 8, s.clrUsed = 4, s.palette = {K, W, K};
    s.pixels.clear();
    add("palette cut short", s);
  }
  { BmpDesc s = rle(); s.pixels = {4, 1, 0, 1}; s.height = -1; add("run-length top-down", s); }
  { BmpDesc s = rle(); s.bitCount = 24; s.palette.clear(); s.pixels = {4, 1, 0, 1}; add("RLE8 at 24 bits", s); }
  { BmpDesc s = rle(); s.pixels = {0, 4, 1, 1}; add("literal run cut off", s); }
  { BmpDesc s = rle(); s.pixels = {0, 2, 1}; add("move cut off", s); }
  { BmpDesc s = rle(); s.pixels = {4, 1, 0}; add("odd byte left", s); }
  { BmpDesc s = rle(); s.pixels = {4, 1, 0, 1}; s.sizeImage = 100; add("RLE size past the end", s); }

  Bytes good = bmp::Make(base());
  cases.push_back({"empty", {}});
  cases.push_back({"magic only", {'B', 'M'}});
  cases.push_back({"file header only", Bytes(good.begin(), good.begin() + 14)});
  cases.push_back({"info header cut", Bytes(good.begin(), good.begin() + 30)});
  {
    Bytes b = good;
    // Bytes 10 to 13 hold the pixel offset, low byte first, so it becomes 0xFFF0 = 65520 in a file
    // of 70 bytes.
    b[10] = 0xF0, b[11] = 0xFF;  // pixels start past the end
    cases.push_back({"offset past the end", b});
  }

  // Checks the unspoiled picture first; otherwise the cases built from it could be refused for a
  // reason they share.
  ASSERT_FALSE(Decode(good).empty());
  for (const Case& c : cases) EXPECT_TRUE(Decode(c.file).empty()) << c.what;
}

TEST(BitmapDecode, ConvertsToTheSurfaceFormatByCuttingEachField) {
  // Each field loses its low bits without rounding. Green 0x87 = 135 gives 135 >> 2 = 33, or
  // 0x0420, in the six-bit field, and 135 >> 3 = 16, or 0x0200, in the five-bit one.
  struct Case {
    PixelFormat format;
    std::uint32_t rgb;
    std::uint16_t pixel;
  } cases[] = {
      {kPixelFormat565, 0x008700, 0x0420},  // the colour key green
      {kPixelFormat555, 0x008700, 0x0200},
      {kPixelFormat565, 0xFFFFFF, 0xFFFF},
      {kPixelFormat555, 0xFFFFFF, 0x7FFF},
      {kPixelFormat565, 0x07FF03, 0x07E0},  // low bits of every field dropped
      {kPixelFormat565, 0x080408, 0x0821},
  };
  for (const Case& c : cases) {
    BmpDesc s;
    s.width = 1, s.height = 1, s.bitCount = 24;
    s.pixels = {static_cast<std::uint8_t>(c.rgb), static_cast<std::uint8_t>(c.rgb >> 8),
                static_cast<std::uint8_t>(c.rgb >> 16), 0};
    const Bytes file = bmp::Make(s);
    BitmapLayout layout;
    ASSERT_TRUE(ParseBitmap(file.data(), file.size(), &layout));
    Surface* surface = CreateSurface(1, 1, c.format);
    DecodeBitmapToSurface(layout, surface);
    EXPECT_EQ(surface->pixels[0], c.pixel) << std::hex << c.rgb;
    // A colour written directly is cut the same way.
    const std::uint32_t colorRef = (c.rgb >> 16 & 0xFF) | (c.rgb & 0xFF00) | (c.rgb & 0xFF) << 16;
    // ColorToPixel takes red in the low byte, the reverse of c.rgb, so red and blue were swapped
    // for it.
    EXPECT_EQ(ColorToPixel(c.format, colorRef), c.pixel);
    ReleaseSurface(surface);
  }
}

// Damaged and cut-off copies of valid files of every kind are either refused
// or decoded, never read past their end (the copies are exactly their size,
// so a sanitizer build catches any overread).
TEST(BitmapDecode, DamagedFilesNeverReadPastTheirEnd) {
  std::vector<Bytes> seeds;
  {
    BmpDesc s;
    s.width = 5, s.height = 3, s.bitCount = 8, s.compression = 1, s.clrUsed = 4, s.palette = {K, R, G, B};
    s.pixels = {3, 1, 0, 2, 1, 1, 0, 0, 0, 3, 1, 2, 3, 0, 0, 0, 0, 1};
    seeds.push_back(bmp::Make(s));
    // The same stream stays decodable under the four-bit rules: the literal of three now uses only
    // the bytes 1 2, and the 3 0 behind it turns into a run.
    s.bitCount = 4, s.compression = 2;
    seeds.push_back(bmp::Make(s));
  }
  {
    BmpDesc s;
    s.width = 3, s.height = -2, s.bitCount = 16, s.compression = 3, s.masks = {0xF800, 0x07E0, 0x001F};
    s.pixels.assign(16, 0x5A);
    seeds.push_back(bmp::Make(s));
  }
  seeds.push_back(bmp::Solid24(3, 3, 0x123456));
  {
    BmpDesc s;
    s.width = 9, s.height = 2, s.bitCount = 1, s.palette = {K, W};
    s.pixels.assign(8, 0xA5);
    seeds.push_back(bmp::Make(s));
  }
  // A fixed seed repeats the same damage on each run, so a failure can be reproduced.
  std::mt19937 random(99);
  int accepted = 0;
  for (const Bytes& seed : seeds) {
    for (int round = 0; round < 3000; ++round) {
      Bytes file = seed;
      const int flips = 1 + static_cast<int>(random() % 4);
      for (int i = 0; i < flips; ++i) {
        // Mostly the headers, where sizes and offsets live.
        const std::size_t at = random() % 2 ? random() % std::min<std::size_t>(file.size(), 70) : random() % file.size();
        // A third of the changes write 0xFF, which pushes sizes and offsets to extremes or makes
        // them negative.
        file[at] = static_cast<std::uint8_t>(random() % 3 == 0 ? 0xFF : random());
      }
      if (random() % 3 == 0) file.resize(random() % (file.size() + 1));
      // Shrinking a vector keeps its old allocation, where an overread could go unnoticed; hence
      // the fresh copy.
      const std::vector<std::uint8_t> exact(file.begin(), file.end());
      BitmapLayout layout;
      if (!ParseBitmap(exact.data(), exact.size(), &layout)) continue;
      ++accepted;
      ASSERT_LE(static_cast<long long>(layout.width) * layout.height, 1LL << 30);
      // Run-length files need not hold a byte count that matches their size, so a damaged one can
      // still claim a huge picture. Above 4194304 pixels the output buffer is not worth
      // allocating.
      if (static_cast<long long>(layout.width) * layout.height > (1 << 22)) continue;
      std::vector<std::uint32_t> rgb(static_cast<std::size_t>(layout.width) * layout.height);
      DecodeBitmapToRgb(layout, rgb.data());
    }
  }
  // Without this the test would also pass if every damaged file were refused and the decoder never
  // ran.
  EXPECT_GT(accepted, 0);
}

}  // namespace
