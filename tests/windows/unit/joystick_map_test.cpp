// Controllers read as the game's pads: the system's raw values through the
// input layer's one pad mapping. Axes -1000 (left, up) to 1000 (right, down),
// the stick's rest band, the d-pad over the stick, buttons 1 to 8.
#include <gtest/gtest.h>

#include "base/pad_mapping.h"
#include "platform/win32/joystick_map.h"

namespace {

// Builds raw XInput and winmm controller states by hand and checks the axes and buttons the game
// would read from them. Both kinds take the same path: XInputPadState or WinmmPadState turns the
// system's structure into a common pad state, and ReadingOfPad turns that into a JoystickReading.
// The tables hold raw input beside the expected reading, so no controller has to be plugged in.
struct PadCase {
  const char* what;
  WORD buttons;
  SHORT lx, ly;
  int x, y;
};

foreground::JoystickReading Read(const XINPUT_GAMEPAD& pad) {
  return foreground::ReadingOfPad(platform::win32::XInputPadState(pad));
}

// Outside the rest band the value is scaled from zero, not from the band's edge: 7849 * 1000 /
// 32767 is 239.5, cut to 239, so the reading jumps from 0 to 239. XInput's Y grows upward and the
// game's downward, hence the opposite signs in ly and y. A pressed d-pad direction replaces the
// stick, and opposite directions cancel out.
TEST(XInputPad, AxesAsTheGameReadsThem) {
  const PadCase cases[] = {
      {"at rest", 0, 0, 0, 0, 0},
      {"inside the rest band", 0, 7848, -7848, 0, 0},
      {"just past it", 0, 7849, 0, 239, 0},
      {"just past it downward", 0, 0, -7849, 0, 239},
      {"full right and up", 0, 32767, 32767, 1000, -1000},
      {"full left and down", 0, -32768, -32768, -1000, 1000},
      {"d-pad left over a stick pushed right", XINPUT_GAMEPAD_DPAD_LEFT, 32767, 0, -1000, 0},
      {"d-pad down right", XINPUT_GAMEPAD_DPAD_DOWN | XINPUT_GAMEPAD_DPAD_RIGHT, 0, 0, 1000, 1000},
      {"d-pad left and right at once", XINPUT_GAMEPAD_DPAD_LEFT | XINPUT_GAMEPAD_DPAD_RIGHT, 0, 0, 0, 0},
  };
  for (const PadCase& c : cases) {
    XINPUT_GAMEPAD pad{};
    pad.wButtons = c.buttons;
    pad.sThumbLX = c.lx;
    pad.sThumbLY = c.ly;
    const foreground::JoystickReading reading = Read(pad);
    EXPECT_EQ(reading.x, c.x) << c.what;
    EXPECT_EQ(reading.y, c.y) << c.what;
  }
}

TEST(XInputPad, ButtonsOneToEight) {
  const WORD order[8] = {XINPUT_GAMEPAD_A, XINPUT_GAMEPAD_B, XINPUT_GAMEPAD_X, XINPUT_GAMEPAD_Y,
                         XINPUT_GAMEPAD_LEFT_SHOULDER, XINPUT_GAMEPAD_RIGHT_SHOULDER,
                         XINPUT_GAMEPAD_BACK, XINPUT_GAMEPAD_START};
  for (int b = 0; b < 8; ++b) {
    XINPUT_GAMEPAD pad{};
    pad.wButtons = order[b];
    const foreground::JoystickReading reading = Read(pad);
    // All eight buttons are compared, so a press that also sets a second button fails here; a
    // pressed button reads 0x80.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(reading.buttons[i], i == b ? 0x80 : 0) << "button " << b + 1;
  }
}

// Leaves the Y range, hat and vendor at zero, so the result depends on the X position and its
// range alone.
int WinmmX(DWORD value, UINT low, UINT high) {
  JOYINFOEX info{};
  info.dwXpos = value;
  JOYCAPSW caps{};
  caps.wXmin = low;
  caps.wXmax = high;
  return foreground::ReadingOfPad(platform::win32::WinmmPadState(info, caps)).x;
}

// Positions are scaled between the calibrated ends: 150 in 100 to 200 is the middle and gives 0. A
// value beyond the range is held at the end, and a range of zero width must give 0 instead of
// dividing by it.
TEST(WinmmJoystick, AxesFromTheCalibratedRange) {
  EXPECT_EQ(WinmmX(0, 0, 65535), -1000);
  EXPECT_EQ(WinmmX(65535, 0, 65535), 1000);
  EXPECT_EQ(WinmmX(32767, 0, 65535), 0);
  EXPECT_EQ(WinmmX(150, 100, 200), 0);
  EXPECT_EQ(WinmmX(300, 100, 200), 1000);  // past a stale calibration
  EXPECT_EQ(WinmmX(5, 7, 7), 0);           // no range at all
}

// Recorded readings of pads through Windows' joystick driver: each pad's
// capabilities (axis ranges, hat, vendor and product) and its state at rest,
// with the stick pushed, the hat pressed and the fire button down.
struct Recorded {
  const char* what;
  WORD vendor, product;
  UINT low, high;
  UINT caps;
  DWORD x, y, pov, buttons;
  int readX, readY;
  int fire;  // the game button the buttons make, 0 for none
};

// A resting 0x80 arrives as 128 * 257 = 32896, about 4 of 1000 off centre, and must still read 0.
// The hat counts hundredths of a degree clockwise from up, so 22500 is down-left, and 0xFFFF is
// centred. Bit 1 means button 1 or 2 depending on vendor and product. In the 20-degree case x is
// 63000 * 2000 / 65535 - 1000 = 922, while y, about -334 by the same sum, is expected to read 0.
TEST(WinmmJoystick, RecordedPads) {
  const UINT hat = JOYCAPS_HASPOV | JOYCAPS_POVCTS;
  const Recorded cases[] = {
      {"DualShock 4 at rest (8-bit stick at 0x80)", 0x054C, 0x05C4, 0, 65535, hat, 32896, 32639, 0xFFFF, 0, 0, 0, 0},
      {"DualShock 4 fully left", 0x054C, 0x05C4, 0, 65535, hat, 0, 32896, 0xFFFF, 0, -1000, 0, 0},
      {"DualShock 4 hat right over a resting stick", 0x054C, 0x05C4, 0, 65535, hat, 32896, 32896, 9000, 0, 1000, 0, 0},
      {"DualShock 4 Circle fires", 0x054C, 0x05C4, 0, 65535, hat, 32896, 32896, 0xFFFF, 1u << 2, 0, 0, 2},
      {"DualShock 4 Cross is button 1", 0x054C, 0x05C4, 0, 65535, hat, 32896, 32896, 0xFFFF, 1u << 1, 0, 0, 1},
      {"DualSense hat down-left", 0x054C, 0x0CE6, 0, 65535, hat, 32896, 32896, 22500, 0, -1000, 1000, 0},
      {"DualSense Options is button 8", 0x054C, 0x0CE6, 0, 65535, hat, 32896, 32896, 0xFFFF, 1u << 9, 0, 0, 8},
      {"Switch Pro right button (A) fires", 0x057E, 0x2009, 0, 65535, hat, 32768, 32768, 0xFFFF, 1u << 1, 0, 0, 2},
      {"Switch Pro stick 20 degrees up from right", 0x057E, 0x2009, 0, 65535, hat, 63000, 21800, 0xFFFF, 0, 922, 0, 0},
      {"an unknown pad keeps its raw order", 0x1234, 0x0001, 0, 255, 0, 128, 128, 0, 1u << 2, 0, 0, 3},
      {"an unknown pad without a hat ignores dwPOV", 0x1234, 0x0001, 0, 255, 0, 255, 128, 0, 0, 1000, 0, 0},
  };
  for (const Recorded& c : cases) {
    JOYCAPSW caps{};
    caps.wMid = c.vendor;
    caps.wPid = c.product;
    caps.wXmin = caps.wYmin = c.low;
    caps.wXmax = caps.wYmax = c.high;
    caps.wCaps = c.caps;
    JOYINFOEX info{};
    info.dwXpos = c.x;
    info.dwYpos = c.y;
    info.dwPOV = c.pov;
    info.dwButtons = c.buttons;
    const foreground::JoystickReading reading = foreground::ReadingOfPad(platform::win32::WinmmPadState(info, caps));
    EXPECT_EQ(reading.x, c.readX) << c.what;
    EXPECT_EQ(reading.y, c.readY) << c.what;
    // A fire of 0 matches no b + 1, so those rows require all eight buttons to be up.
    for (int b = 0; b < 8; ++b) EXPECT_EQ(reading.buttons[b], b + 1 == c.fire ? 0x80 : 0) << c.what << ", button " << b + 1;
  }
}

}  // namespace
