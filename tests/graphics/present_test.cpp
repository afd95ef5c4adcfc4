/*
 * Checks when PresentFrame returns and what it shows, on the simulated clock of the headless
 * platform. A present moves the clock on to the next vertical blank and makes the back buffer the
 * last frame, which WriteLastFramePng saves and ReadPng reads back. Blank n falls at the starting
 * clock plus n * 1000 / refresh milliseconds, rounded down, and the expected times follow from
 * that.
 */
#include "graphics/present.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <vector>

#include "display_fixture.h"
#include "graphics/blit.h"
#include "graphics/present_rect.h"
#include "platform/headless/frames.h"

namespace {

// MakeScript reads clock_ and refresh_, so a derived fixture only has to set them in its
// constructor.
class PresentTest : public DisplayTest {
 protected:
  headless::Script MakeScript() const override {
    headless::Script script;
    script.clock = clock_;
    script.refresh = refresh_;
    script.frames = {1};
    return script;
  }
  bool WritesFrames() const override { return true; }
  std::uint32_t clock_ = 0;
  int refresh_ = 60;
};

class PresentAt75 : public PresentTest {
 public:
  PresentAt75() {
    clock_ = 1000;
    refresh_ = 75;
  }
};

class PresentNearTheWrap : public PresentTest {
 public:
  PresentNearTheWrap() { clock_ = 4294967290u; }
};

TEST_F(PresentTest, WaitsForEachVerticalBlankInTurn) {
  // Adding a rounded 16 each time would drift to 48 at the third blank; 3 * 1000 / 60 gives 50.
  const std::uint64_t blanks[] = {16, 33, 50, 66, 83, 100};
  for (std::uint64_t blank : blanks) {
    PresentFrame();
    EXPECT_EQ(headless::Now(), blank);
  }
  // Time spent between presents: the next blank strictly after now.
  headless::AdvanceClock(16);  // 116: exactly on a blank
  PresentFrame();
  EXPECT_EQ(headless::Now(), 133u);
  headless::AdvanceClock(40);  // 173
  // By 173 the blanks at 150 and 166 have passed and are not made up for; the next is 11 * 1000 /
  // 60 = 183.
  PresentFrame();
  EXPECT_EQ(headless::Now(), 183u);
}

TEST_F(PresentAt75, BlanksCountFromTheStartingClock) {
  for (std::uint64_t blank : {1013u, 1026u, 1040u, 1053u, 1066u}) {
    PresentFrame();
    EXPECT_EQ(headless::Now(), blank);
  }
}

TEST_F(PresentNearTheWrap, BlanksAreCountedWithoutWrapping) {
  // The clock starts 6 below 2^32, so a 32-bit count would read 10 at the first blank, 16 later;
  // Now goes on to 4294967306.
  PresentFrame();
  EXPECT_EQ(headless::Now(), 4294967306ull);
  PresentFrame();
  EXPECT_EQ(headless::Now(), 4294967323ull);
}

// The PNG the frame writer makes of the last presented frame, as RGB rows.
bool ReadPngRows(std::FILE* file, std::vector<std::uint8_t>* rgb, int* width, int* height) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng reports an error by jumping back here. The vector and the file belong to the caller, so
  // the jump skips no destructor and only the read structures are freed.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  png_init_io(png, file);
  png_read_info(png, info);
  *width = static_cast<int>(png_get_image_width(png, info));
  *height = static_cast<int>(png_get_image_height(png, info));
  rgb->resize(static_cast<std::size_t>(*width) * *height * 3);
  for (int y = 0; y < *height; ++y) png_read_row(png, rgb->data() + static_cast<std::size_t>(y) * *width * 3, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

// The result is empty when the file cannot be opened or decoded; rows read before an error are
// dropped too.
std::vector<std::uint8_t> ReadPng(const std::string& path, int* width, int* height) {
  std::vector<std::uint8_t> rgb;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return rgb;
  if (!ReadPngRows(file, &rgb, width, height)) rgb.clear();
  std::fclose(file);
  return rgb;
}

TEST_F(PresentTest, TheFrameWriterShowsWhatWasDrawn) {
  ClearScreen();
  BackBuffer->Row(0)[0] = 0xFFFF;
  BackBuffer->Row(10)[20] = 0x0420;  // the key colour shows like any other
  BackBuffer->Row(239)[319] = 0xF800;
  PresentFrame();
  // The back buffer keeps its contents after the present.
  EXPECT_EQ(BackBuffer->Row(10)[20], 0x0420);

  const std::string path = dir_.File("frame.png");
  ASSERT_TRUE(headless::WriteLastFramePng(path));
  int width = 0, height = 0;
  const std::vector<std::uint8_t> rgb = ReadPng(path, &width, &height);
  ASSERT_EQ(width, 320);
  ASSERT_EQ(height, 240);
  auto at = [&](int x, int y) {
    const std::uint8_t* p = &rgb[(static_cast<std::size_t>(y) * 320 + x) * 3];
    return static_cast<std::uint32_t>(p[0] << 16 | p[1] << 8 | p[2]);
  };
  EXPECT_EQ(at(0, 0), 0xFFFFFFu);
  EXPECT_EQ(at(20, 10), 0x008600u);  // green 33 widened: 33 << 2 | 33 >> 4 = 134
  EXPECT_EQ(at(319, 239), 0xFF0000u);
  EXPECT_EQ(at(1, 0), 0u);
}

TEST_F(PresentTest, AScreenOriginOtherThanTheCornerShowsNothing) {
  ClearScreen();
  BackBuffer->pixels[0] = 0xFFFF;
  PresentFrame();
  const std::string path = dir_.File("frame.png");

  BackBuffer->pixels[0] = 0x001F;
  SetPresentOrigin(5, 0);
  EXPECT_EQ(PresentRect, (Rect{5, 0, 325, 240}));
  PresentFrame();  // still waits for its blank
  EXPECT_EQ(headless::Now(), 33u);
  int width = 0, height = 0;
  ASSERT_TRUE(headless::WriteLastFramePng(path));
  EXPECT_EQ(ReadPng(path, &width, &height)[2], 0xFF);  // still the white frame

  SetPresentOrigin(0, 0);
  // Back at the corner the frame with the blue pixel is shown; its red byte of 0 tells it from the
  // white one.
  PresentFrame();
  ASSERT_TRUE(headless::WriteLastFramePng(path));
  const std::vector<std::uint8_t> rgb = ReadPng(path, &width, &height);
  EXPECT_EQ(rgb[0], 0);
  EXPECT_EQ(rgb[2], 0xFF);
}

TEST(PresentWithoutDisplay, DoesNothing) {
  headless::SetRun(headless::Script{}, headless::Options{});
  ReleaseDisplay();
  // The new run starts its clock at 0 and it stays there: without a display the call waits for no
  // blank.
  PresentFrame();
  EXPECT_EQ(headless::Now(), 0u);
}

}  // namespace
