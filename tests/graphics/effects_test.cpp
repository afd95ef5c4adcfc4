/*
 * Draws objects onto the back buffer with the half, alpha and bright effects and checks the
 * resulting pixels. Fixed cases cover exact values, clipping and return codes; a sweep then
 * compares whole pictures with ReferenceAlpha and ReferenceBright, for several pixel formats and
 * each row level. A test prepares the object and the back buffer, draws, and reads the screen back
 * through Back. DisplayTest supplies a new 320 x 240 display each time, but the row level is
 * shared by the process and has to be put back.
 */
#include "graphics/effects.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "display_fixture.h"
#include "graphics/blit.h"
#include "row_levels.h"

namespace {

// An object of w x h pixels all of one value.
int MakeSolid(int w, int h, std::uint16_t value) {
  const int object = CreateObject(w, h, 1);
  FillObject(object, value);
  return object;
}

// Sets the destination the effects mix with. The count matches the 320 x 240 display that the
// fixture brings up.
void FillBack(std::uint16_t value) {
  for (int i = 0; i < 320 * 240; ++i) BackBuffer->pixels[i] = value;
}

std::uint16_t Back(int x, int y) { return BackBuffer->Row(y)[x]; }

// Position and largest value of the red, green and blue fields, in that order. For 565 the shifts
// are 11, 5 and 0 and the maxima 31, 63 and 31.
struct Fields {
  int shift[3];
  unsigned max[3];
};

Fields Of(const PixelFormat& f) {
  Fields out{};
  const std::uint32_t masks[3] = {f.redMask, f.greenMask, f.blueMask};
  for (int i = 0; i < 3; ++i) {
    // __builtin_ctz is undefined for 0, so a format without one of the colours gets shift 0 and
    // maximum 0. That field then adds nothing to a pixel.
    out.shift[i] = masks[i] ? __builtin_ctz(masks[i]) : 0;
    out.max[i] = masks[i] >> out.shift[i];
  }
  return out;
}

// The arithmetic written out plainly, pixel by pixel.
std::uint16_t ReferenceAlpha(const Fields& f, std::uint16_t s, std::uint16_t d, float alpha) {
  // A source pixel of 0 leaves the destination as it is, whatever the factor.
  if (s == 0) return d;
  // The weight is rounded to float before it is used, while the products below are computed in
  // double. Keeping it in double could move a sum across a whole number and change the truncated
  // level.
  const float weight = 1.0 - alpha;
  std::uint32_t out = 0;
  for (int i = 0; i < 3; ++i) {
    const int sf = (s >> f.shift[i]) & f.max[i], df = (d >> f.shift[i]) & f.max[i];
    const double sum = static_cast<double>(df) * static_cast<double>(weight) + static_cast<double>(sf) * alpha;
    // The conversion to int drops the fraction, so 15.5 becomes 15. It also has to come before the
    // unsigned one: an alpha of 1.3 makes the weight negative, and converting a negative double
    // straight to unsigned is undefined.
    out |= static_cast<std::uint32_t>(static_cast<int>(sum)) << f.shift[i];
  }
  return static_cast<std::uint16_t>(out);
}

std::uint16_t ReferenceBright(const Fields& f, std::uint16_t s, std::uint16_t d, float brightness) {
  if (s == 0) return d;
  std::uint32_t out = 0;
  for (int i = 0; i < 3; ++i) {
    const int sf = (s >> f.shift[i]) & f.max[i];
    // The product is not limited to the field's maximum. Bits beyond the field are OR-ed into its
    // neighbour, and those above bit 15 are lost in the return.
    out |= static_cast<std::uint32_t>(static_cast<int>(sf * static_cast<double>(brightness))) << f.shift[i];
  }
  return static_cast<std::uint16_t>(out);
}

class EffectsTest : public DisplayTest {};

// One draw and the pixel it must give. The half effect takes no factor, so its cases leave it at
// 0.
struct ArithmeticCase {
  const char* what;
  PixelFormat format;
  char effect;  // 'h' half, 'a' alpha, 'b' bright
  float factor;
  std::uint16_t source, dest, result;
};

class EffectArithmeticTest : public DisplayTest, public ::testing::WithParamInterface<ArithmeticCase> {
  PixelFormat Format() const override { return GetParam().format; }
};

TEST_P(EffectArithmeticTest, GivesTheExactPixel) {
  const ArithmeticCase& c = GetParam();
  const int object = MakeSolid(4, 4, c.source);
  FillBack(c.dest);
  // Starts at 0 so that an effect letter without a case fails the check for 1.
  int result = 0;
  switch (c.effect) {
    case 'h': result = DrawObjectHalf(10, 10, object, 0, 0, 4, 4); break;
    case 'a': result = DrawObjectAlpha(10, 10, c.factor, object, 0, 0, 4, 4); break;
    case 'b': result = DrawObjectBright(10, 10, c.factor, object, 0, 0, 4, 4); break;
  }
  EXPECT_EQ(result, 1);
  EXPECT_EQ(Back(10, 10), c.result) << std::hex << Back(10, 10);
  // The 4 x 4 square at 10 covers 10 to 13. This is its last pixel; the two checks after it look
  // just beyond the right and bottom edges, where the destination must be unchanged.
  EXPECT_EQ(Back(13, 13), c.result);
  EXPECT_EQ(Back(14, 10), c.dest);
  EXPECT_EQ(Back(10, 14), c.dest);
}

const PixelFormat k565 = kPixelFormat565, k555 = kPixelFormat555;

// The half effect halves both pixels before adding, so each loses its odd bit: white over white
// gives 15 + 15 = 30 in a five-bit field and 31 + 31 = 62 in green, which is 0xF7DE and not
// 0xFFFF.
INSTANTIATE_TEST_SUITE_P(
    Cases, EffectArithmeticTest,
    ::testing::Values(
        ArithmeticCase{"half white over black", k565, 'h', 0, 0xFFFF, 0x0000, 0x7BEF},
        ArithmeticCase{"half white over white", k565, 'h', 0, 0xFFFF, 0xFFFF, 0xF7DE},
        ArithmeticCase{"half white over black 555", k555, 'h', 0, 0x7FFF, 0x0000, 0x3DEF},
        ArithmeticCase{"half white over white 555", k555, 'h', 0, 0x7FFF, 0x7FFF, 0x7BDE},
        ArithmeticCase{"half of black is nothing", k565, 'h', 0, 0x0000, 0x1234, 0x1234},
        ArithmeticCase{"alpha 1 copies", k565, 'a', 1.0f, 0xA5C3, 0x1234, 0xA5C3},
        ArithmeticCase{"alpha 0 keeps", k565, 'a', 0.0f, 0xA5C3, 0x1234, 0x1234},
        ArithmeticCase{"alpha 0.5 of 31 over 0 is 15", k565, 'a', 0.5f, 0x001F, 0x0000, 0x000F},
        ArithmeticCase{"alpha 0.5 of white over black", k565, 'a', 0.5f, 0xFFFF, 0x0000, 0x7BEF},
        ArithmeticCase{"alpha 0.5 555", k555, 'a', 0.5f, 0x7FFF, 0x0000, 0x3DEF},
        ArithmeticCase{"alpha of black is nothing", k565, 'a', 0.5f, 0x0000, 0x1234, 0x1234},
        ArithmeticCase{"bright 0 is black", k565, 'b', 0.0f, 0xFFFF, 0x1234, 0x0000},
        ArithmeticCase{"bright 1 copies", k565, 'b', 1.0f, 0xA5C3, 0x1234, 0xA5C3},
        ArithmeticCase{"bright -0.005 truncates to 0", k565, 'b', -0.005f, 0xFFFF, 0x1234, 0x0000},
        ArithmeticCase{"bright of black is nothing", k565, 'b', 0.0f, 0x0000, 0x1234, 0x1234},
        // 31 x 1.1 = 34: the blue field's sixth bit lands in green.
        ArithmeticCase{"bright spill blue into green", k565, 'b', 1.1f, 0x001F, 0x0000, 0x0022},
        // 63 x 1.05 = 66: green's seventh bit lands in red.
        ArithmeticCase{"bright spill green into red", k565, 'b', 1.05f, 0x07E0, 0x0000, 0x0840},
        // 31 x 1.1 = 34 in red: its top bit falls off the 16-bit pixel.
        ArithmeticCase{"bright spill red off the top", k565, 'b', 1.1f, 0xF800, 0x0000, 0x1000},
        ArithmeticCase{"bright spill 555 blue into green", k555, 'b', 1.1f, 0x001F, 0x0000, 0x0022}),
    [](const ::testing::TestParamInfo<ArithmeticCase>& info) {
      // Test names may hold only letters, digits and underscores, so other characters are
      // replaced. The texts must still differ after that, since duplicate names are rejected.
      std::string name = info.param.what;
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

TEST_F(EffectsTest, ClipAgainstTheClipRectangle) {
  const int object = MakeSolid(20, 10, 0xFFFF);
  // Columns of the 20-pixel object that remain on the screen: at 315 only 315 to 319, at -19 only
  // the last one, at -20 none, though the call still returns 1.
  struct Case {
    int x, columns;
  } cases[] = {{-10, 10}, {315, 5}, {0, 20}, {300, 20}, {-19, 1}, {-20, 0}};
  for (const Case& c : cases) {
    FillBack(0);
    EXPECT_EQ(DrawObjectBright(c.x, 0, 1.0f, object, 0, 0, 20, 10), 1);
    int drawn = 0;
    for (int x = 0; x < 320; ++x) drawn += Back(x, 0) == 0xFFFF;
    EXPECT_EQ(drawn, c.columns) << c.x;
  }
  // The picture's own columns are kept: at -10 the first drawn one is 10.
  Surface* s = ObjectTable[object].surface;
  // Numbers the columns from 1, because a pixel of 0 would not be drawn. Screen column 0 then
  // shows picture column 10, whose value is 11.
  for (int x = 0; x < 20; ++x) s->pixels[x] = static_cast<std::uint16_t>(x + 1);
  FillBack(0);
  DrawObjectBright(-10, 0, 1.0f, object, 0, 0, 20, 10);
  EXPECT_EQ(Back(0, 0), 11);
  // Rows clip the same way at the top and bottom.
  FillBack(0);
  // Picture rows 7 to 9 remain and land on screen rows 0 to 2, so row 3 is the first one
  // untouched.
  DrawObjectHalf(0, -7, object, 0, 0, 20, 10);
  EXPECT_NE(Back(5, 2), 0);
  EXPECT_EQ(Back(5, 3), 0);
  FillBack(0);
  DrawObjectHalf(0, 236, object, 0, 0, 20, 10);
  EXPECT_NE(Back(5, 239), 0);
}

TEST_F(EffectsTest, NothingLeftAfterClippingStillRuns) {
  const int object = MakeSolid(20, 10, 0xFFFF);
  FillBack(0);
  // At 320 the width becomes 0: the surfaces are taken and nothing drawn; at
  // 330 it is negative and nothing is even taken.
  for (int x : {320, 330}) {
    EXPECT_EQ(DrawObjectHalf(x, 0, object, 0, 0, 20, 10), 1);
    EXPECT_EQ(DrawObjectAlpha(x, 0, 0.5f, object, 0, 0, 20, 10), 1);
    EXPECT_EQ(DrawObjectBright(x, 0, 1.0f, object, 0, 0, 20, 10), 1);
    // Covers the same two situations vertically: y is 240, where the height becomes 0, and 250,
    // where it becomes negative.
    EXPECT_EQ(DrawObjectBright(0, x - 80, 1.0f, object, 0, 0, 20, 10), 1);
  }
  for (int i = 0; i < 320 * 240; ++i) ASSERT_EQ(BackBuffer->pixels[i], 0);

  // Without a surface to take, only the run that gave up early succeeds.
  const int empty = 77;
  // Width 0 still asks for the surface and fails without one, while the negative width of the next
  // line returns 1 before asking. The pair fixes the order of these two steps.
  EXPECT_EQ(DrawObjectHalf(320, 0, empty, 0, 0, 20, 10), 0);
  EXPECT_EQ(DrawObjectHalf(330, 0, empty, 0, 0, 20, 10), 1);
  EXPECT_EQ(DrawObjectAlpha(0, 0, 0.5f, empty, 0, 0, 20, 10), 0);
  EXPECT_EQ(DrawObjectBright(0, 0, 0.5f, -3, 0, 0, 20, 10), 0);
}

TEST_F(EffectsTest, ASourceRectangleOutsideThePictureReadsNothingOutsideIt) {
  const int object = MakeSolid(8, 8, 0xFFFF);  // 8 x 9 with the extra row
  FillBack(0);
  // The source starts 4 pixels before the picture, so picture pixel 0 belongs at screen position
  // 4. Only 8 columns and 9 rows of the 44 x 44 rectangle exist, and the rest must stay untouched.
  EXPECT_EQ(DrawObjectBright(0, 0, 1.0f, object, -4, -4, 40, 40), 1);
  int drawn = 0;
  for (int i = 0; i < 320 * 240; ++i) drawn += BackBuffer->pixels[i] != 0;
  EXPECT_EQ(drawn, 8 * 9);
  EXPECT_EQ(Back(4, 4), 0xFFFF);  // the picture's first pixel stays where it belongs
  EXPECT_EQ(Back(3, 4), 0);
}

// The tables that speed up the effects must give exactly what the plain
// arithmetic gives, for every factor and both sizes of draw, at every level
// of the row kernels (the effects keep tables of their own for the levels
// without vector mixes).
struct SweepCase {
  const char* name;
  PixelFormat format;
  RowLevel level;
};

void PrintTo(const SweepCase& c, std::ostream* out) { *out << c.name << " " << c.level.name; }

class EffectSweepTest : public DisplayTest, public ::testing::WithParamInterface<SweepCase> {
  PixelFormat Format() const override { return GetParam().format; }
  void SetUp() override {
    // The display comes up before the level is chosen, and TearDown undoes the two in reverse
    // order.
    DisplayTest::SetUp();
    KESTRAVO_USE_ROW_LEVEL(GetParam().level);
  }
  void TearDown() override {
    // The selected level would otherwise carry over into whichever test runs next.
    SelectPixelRows(BestPixelRowLevel());
    DisplayTest::TearDown();
  }
};

TEST_P(EffectSweepTest, TablesMatchThePlainArithmetic) {
  const Fields f = Of(GetParam().format);
  std::mt19937 random(12345);
  // CreateObject adds a row to each surface, so the draws and comparisons below use height - 1 to
  // get back to 100 and 10.
  const int big = CreateObject(160, 100, 1), small = CreateObject(20, 10, 1);
  for (int object : {big, small}) {
    Surface* s = ObjectTable[object].surface;
    // Random 16-bit values are hardly ever 0, so about a quarter of the pixels are forced to it to
    // exercise the undrawn case.
    for (int i = 0; i < s->width * s->height; ++i) s->pixels[i] = static_cast<std::uint16_t>(random() % 4 ? random() : 0);
  }
  // Includes factors below 0 and above 1, where fields spill into each other, and ones such as 0.1
  // and 1/3 that float cannot hold exactly and that test the rounding.
  const float factors[] = {0.0f, 0.1f, 1.0f / 3, 0.5f, 0.7f, 0.99f, 1.0f, 1.3f, -0.005f, -0.75f, 2.5f};
  for (int object : {big, small}) {
    const Surface* s = ObjectTable[object].surface;
    for (float factor : factors) {
      for (char effect : {'a', 'b'}) {
        for (int i = 0; i < 320 * 240; ++i) BackBuffer->pixels[i] = static_cast<std::uint16_t>(random());
        // The draw overwrites the destination, but the reference needs the old pixels, so they are
        // copied first.
        std::vector<std::uint16_t> before(BackBuffer->pixels, BackBuffer->pixels + 320 * 240);
        if (effect == 'a') DrawObjectAlpha(3, 5, factor, object, 0, 0, s->width, s->height - 1);
        if (effect == 'b') DrawObjectBright(3, 5, factor, object, 0, 0, s->width, s->height - 1);
        for (int y = 0; y < s->height - 1; ++y) {
          for (int x = 0; x < s->width; ++x) {
            // Undoes the draw position (3, 5): picture pixel (0, 0) mixes with entry 5 * 320 + 3 =
            // 1603. Even the larger object ends at column 162 and row 104, so nothing is clipped.
            const std::uint16_t sp = s->Row(y)[x], dp = before[(y + 5) * 320 + x + 3];
            const std::uint16_t want = effect == 'a' ? ReferenceAlpha(f, sp, dp, factor) : ReferenceBright(f, sp, dp, factor);
            ASSERT_EQ(Back(x + 3, y + 5), want)
                << effect << " factor " << factor << " object " << object << " at " << x << "," << y;
          }
        }
      }
    }
  }
}

// Besides the two usual formats: one the fast layouts do not know, and one
// whose fields are too wide for tables; each at every level.
std::vector<SweepCase> SweepCases() {
  // In 444 the top four bits belong to no field. In 88 red and green have eight bits each and the
  // blue mask is 0, the case that Of guards against.
  const std::pair<const char*, PixelFormat> formats[] = {{"565", kPixelFormat565},
                                                         {"555", kPixelFormat555},
                                                         {"444", PixelFormat{0x0F00, 0x00F0, 0x000F, 16}},
                                                         {"88", PixelFormat{0xFF00, 0x00FF, 0, 16}}};
  std::vector<SweepCase> cases;
  for (const auto& [name, format] : formats)
    for (const RowLevel& level : kRowLevels) cases.push_back({name, format, level});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Formats, EffectSweepTest, ::testing::ValuesIn(SweepCases()),
                         [](const ::testing::TestParamInfo<SweepCase>& info) {
                           // Format and level together make the name unique, as each format is
                           // paired with each level once.
                           return std::string(info.param.name) + "_" + info.param.level.name;
                         });

}  // namespace
