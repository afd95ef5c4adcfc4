// Where the picture goes: the whole factor and the black around it in a
// client area, and a window's size on a monitor.
#include <gtest/gtest.h>

#include "platform/win32/flip_presenter.h"
#include "platform/win32/window_place.h"

namespace {

using namespace platform::win32;

TEST(FramePlace, TheLargestWholeFactorCentredOnBlack) {
  struct Case {
    int clientWidth, clientHeight, factor, left, top;
  };
  const Case cases[] = {
      {320, 240, 1, 0, 0},      {640, 480, 2, 0, 0},    {1920, 1080, 4, 320, 60},
      {1000, 700, 2, 180, 110}, {2560, 1440, 6, 320, 0}, {3840, 2160, 9, 480, 0},
      {639, 479, 1, 159, 119},  {100, 100, 1, -110, -70},  // smaller than the picture: still 1
  };
  for (const Case& c : cases) {
    const FramePlace place = PlaceFrame(320, 240, c.clientWidth, c.clientHeight);
    EXPECT_EQ(place.factor, c.factor) << c.clientWidth << " x " << c.clientHeight;
    EXPECT_EQ(place.left, c.left) << c.clientWidth << " x " << c.clientHeight;
    EXPECT_EQ(place.top, c.top) << c.clientWidth << " x " << c.clientHeight;
  }
}

TEST(WindowPlace, AWindowFitsEightyPercentOfItsMonitorUnlessAFactorIsAsked) {
  EXPECT_EQ(WindowFactor(1024, 768, 0), 2);
  EXPECT_EQ(WindowFactor(1920, 1080, 0), 3);
  EXPECT_EQ(WindowFactor(3840, 2160, 0), 7);
  EXPECT_EQ(WindowFactor(320, 240, 0), 1);  // never below 1
  EXPECT_EQ(WindowFactor(1920, 1080, 2), 2);
}

}  // namespace
