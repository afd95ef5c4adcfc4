// The one pad mapping of every platform: raw device states as the game's
// joystick readings.
#include <gtest/gtest.h>

#include "base/pad_mapping.h"

namespace {

using platform::PadAxis;
using platform::RawPadState;

// A pad whose axes report -32768..32767, as SDL's and XInput's do.
RawPadState Standard(int x, int y, std::uint32_t buttons = 0) {
  RawPadState pad;
  pad.standard = true;
  pad.x = PadAxis{x, 32768, 32767};
  pad.y = PadAxis{y, 32768, 32767};
  pad.buttons = buttons;
  return pad;
}

constexpr std::uint32_t Bit(platform::PadButton b) { return 1u << b; }

TEST(PadMapping, StandardPadPosition) {
  struct Case {
    const char* what;
    RawPadState pad;
    int x, y;
  } cases[] = {
      {"at rest", Standard(0, 0), 0, 0},
      {"inside the rest band", Standard(7848, -7848), 0, 0},
      {"on its edge", Standard(7849, -7849), 239, -239},
      {"full right and down", Standard(32767, 32767), 1000, 1000},
      {"full left and up", Standard(-32768, -32768), -1000, -1000},
      {"a stick drifting at rest beside a push", Standard(32767, 5000), 1000, 0},
      {"d-pad left over a stick pushed right", Standard(32767, 0, Bit(platform::PadDpadLeft)), -1000, 0},
      {"d-pad down right over a resting stick",
       Standard(3000, -3000, Bit(platform::PadDpadDown) | Bit(platform::PadDpadRight)), 1000, 1000},
      {"d-pad up alone keeps x at 0 whatever the stick",
       Standard(-32768, 0, Bit(platform::PadDpadUp)), 0, -1000},
      {"d-pad left and right at once", Standard(0, 0, Bit(platform::PadDpadLeft) | Bit(platform::PadDpadRight)), 0, 0},
  };
  for (const Case& c : cases) {
    const foreground::JoystickReading reading = foreground::ReadingOfPad(c.pad);
    EXPECT_EQ(reading.x, c.x) << c.what;
    EXPECT_EQ(reading.y, c.y) << c.what;
  }
}

TEST(PadMapping, StandardButtonsOneToEight) {
  const platform::PadButton order[8] = {platform::PadA, platform::PadB, platform::PadX, platform::PadY,
                                        platform::PadLeftShoulder, platform::PadRightShoulder,
                                        platform::PadBack, platform::PadStart};
  for (int b = 0; b < 8; ++b) {
    const foreground::JoystickReading reading = foreground::ReadingOfPad(Standard(0, 0, Bit(order[b])));
    for (int i = 0; i < 8; ++i) EXPECT_EQ(reading.buttons[i], i == b ? 0x80 : 0) << "button " << b + 1;
  }
  // Triggers, stick presses and the guide button are none of the eight.
  const foreground::JoystickReading others = foreground::ReadingOfPad(
      Standard(0, 0, Bit(platform::PadLeftTrigger) | Bit(platform::PadRightTrigger) |
                         Bit(platform::PadLeftStickButton) | Bit(platform::PadGuide)));
  for (int i = 0; i < 8; ++i) EXPECT_EQ(others.buttons[i], 0) << "button " << i + 1;
}

TEST(PadMapping, ExactAxesReadAsTheyAre) {
  RawPadState pad;
  pad.stick = false;
  pad.x = PadAxis{-5, 1000, 1000};
  pad.y = PadAxis{2000, 1000, 1000};  // past its end
  pad.buttons = 0x1FF;                // nine buttons: the ninth is none of the game's
  const foreground::JoystickReading reading = foreground::ReadingOfPad(pad);
  EXPECT_EQ(reading.x, -5);  // no rest band
  EXPECT_EQ(reading.y, 1000);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(reading.buttons[i], 0x80) << "button " << i + 1;
}

TEST(PadMapping, AxesOfAnyRange) {
  EXPECT_EQ(foreground::ScaledAxis(PadAxis{-65535, 65535, 65535}), -1000);
  EXPECT_EQ(foreground::ScaledAxis(PadAxis{-1, 65535, 65535}), 0);  // cut toward zero
  EXPECT_EQ(foreground::ScaledAxis(PadAxis{5, 0, 0}), 0);           // no range at all
  EXPECT_EQ(foreground::StickAxis(PadAxis{150000, 1000000, 1000000}), 0);  // a browser pad's 0.15
  EXPECT_EQ(foreground::StickAxis(PadAxis{-500000, 1000000, 1000000}), -500);
}

}  // namespace

namespace {

// A pad the system knows only by its raw order (Windows' joystick driver, a
// browser's non-standard pad): 16-bit axes from 0 to 65535, centred.
RawPadState Plain(int x, int y, std::uint32_t buttons = 0, int hat = -1) {
  RawPadState pad;
  pad.x = PadAxis{2 * x - 65535, 65535, 65535};
  pad.y = PadAxis{2 * y - 65535, 65535, 65535};
  pad.buttons = buttons;
  pad.hat = hat;
  return pad;
}

TEST(PadMapping, EveryStickHasTheRestBandAndLevelAim) {
  struct Case {
    const char* what;
    RawPadState pad;
    int x, y;
  } cases[] = {
      {"a plain pad resting at 0x80 of 0xFF", Plain(0x8080, 0x8080), 0, 0},
      {"a plain pad's drift of 0.15", Plain(32767 + 4915, 32767 - 4915), 0, 0},
      {"a plain pad pushed fully left", Plain(0, 0x8080), -1000, 0},
      {"a browser's non-standard pad drifting 0.15",
       RawPadState{false, true, PadAxis{150000, 1000000, 1000000}, PadAxis{-150000, 1000000, 1000000}}, 0, 0},
      {"20 degrees above level: left", Standard(-30000, -10900), -915, 0},
      {"29 degrees below level: right", Standard(30000, 16600), 915, 0},
      {"40 degrees: a diagonal", Standard(25000, -21000), 762, -640},
      {"straight up stays up", Standard(0, -32768), 0, -1000},
  };
  for (const Case& c : cases) {
    const foreground::JoystickReading reading = foreground::ReadingOfPad(c.pad);
    EXPECT_EQ(reading.x, c.x) << c.what;
    EXPECT_EQ(reading.y, c.y) << c.what;
  }
}

TEST(PadMapping, HatIsTheDpadOverTheStick) {
  struct Case {
    int hat;
    int x, y;
  } cases[] = {
      {-1, 1000, 0},  // centred: the stick (pushed right) reads
      {0, 0, -1000},       {4500, 1000, -1000}, {9000, 1000, 0},    {13500, 1000, 1000},
      {18000, 0, 1000},    {22500, -1000, 1000}, {27000, -1000, 0}, {31500, -1000, -1000},
      {35999, 0, -1000},   {2000, 0, -1000},    {2500, 1000, -1000},
  };
  for (const Case& c : cases) {
    const foreground::JoystickReading reading = foreground::ReadingOfPad(Plain(65535, 0x8080, 0, c.hat));
    EXPECT_EQ(reading.x, c.x) << "hat " << c.hat;
    EXPECT_EQ(reading.y, c.y) << "hat " << c.hat;
  }
}

// The same physical button fires on every platform: the bottom face button
// is button 1 (A), the right one button 2 (B, fire), whatever the raw order.
TEST(PadMapping, KnownPadsByTheirButtonsPlaces) {
  struct Case {
    const char* what;
    std::uint16_t vendor, product;
    int raw[8];  // the raw button of game buttons 1..8; -1: none
  } cases[] = {
      {"DualShock 4", 0x054C, 0x05C4, {1, 2, 0, 3, 4, 5, 8, 9}},
      {"DualShock 4, second model", 0x054C, 0x09CC, {1, 2, 0, 3, 4, 5, 8, 9}},
      {"DualSense", 0x054C, 0x0CE6, {1, 2, 0, 3, 4, 5, 8, 9}},
      {"Switch Pro Controller", 0x057E, 0x2009, {0, 1, 2, 3, 4, 5, 8, 9}},
      {"an unknown pad: raw order", 0x1234, 0x5678, {0, 1, 2, 3, 4, 5, 6, 7}},
  };
  for (const Case& c : cases) {
    for (int b = 0; b < 8; ++b) {
      RawPadState pad = Plain(0x8080, 0x8080, 1u << c.raw[b]);
      pad.vendor = c.vendor;
      pad.product = c.product;
      const foreground::JoystickReading reading = foreground::ReadingOfPad(pad);
      for (int i = 0; i < 8; ++i)
        EXPECT_EQ(reading.buttons[i], i == b ? 0x80 : 0) << c.what << ": raw " << c.raw[b] << ", button " << i + 1;
    }
  }
}

}  // namespace
