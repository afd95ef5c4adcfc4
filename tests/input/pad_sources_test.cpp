// What each pad reads: the keys of both key maps, the joystick axes and
// buttons, and what a lost or missing device reads as.
#include <string>

#include "input_fixture.h"

namespace {

struct KeyCase {
  int pad;
  int key;
  int input;
};

const KeyCase kKeyCases[] = {
    {0, DIK_UP, PadUp},           {0, DIK_DOWN, PadDown},       {0, DIK_LEFT, PadLeft},
    {0, DIK_RIGHT, PadRight},     {0, DIK_LSHIFT, PadButton1},  {0, DIK_Z, PadButton2},
    {0, DIK_L, PadButton3},       {0, DIK_U, PadButton4},       {0, DIK_I, PadButton5},
    {0, DIK_O, PadButton6},       {0, DIK_P, PadButton7},       {0, DIK_SEMICOLON, PadButton8},
    {1, DIK_UP, PadUp},           {1, DIK_DOWN, PadDown},       {1, DIK_LEFT, PadLeft},
    {1, DIK_RIGHT, PadRight},     {1, DIK_NUMPAD1, PadButton1}, {1, DIK_NUMPAD2, PadButton2},
    {1, DIK_NUMPAD3, PadButton3}, {1, DIK_NUMPAD4, PadButton4}, {1, DIK_NUMPAD5, PadButton5},
    {1, DIK_NUMPAD6, PadButton6}, {1, DIK_ADD, PadButton7},     {1, DIK_NUMPAD0, PadButton8},
};

class KeyMaps : public InputTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(KeyMaps, KeyPressesItsInputOnly) {
  const KeyCase& c = GetParam();
  EXPECT_EQ(GameInput.KeyMap[c.pad][c.input <= PadRight ? c.input : c.input - 4], c.key);
  HoldKeys({c.key});
  PadState state = Read(c.pad);
  for (int i = 0; i < kPadInputs; ++i) EXPECT_EQ(state.State[i], i == c.input ? PadPressed : PadNone) << "input " << i;
  // The other map's pad does not see a button key of this one.
  if (c.input >= PadButton1) {
    EXPECT_TRUE(Quiet(Read(1 - c.pad)));
  }
}

INSTANTIATE_TEST_SUITE_P(Defaults, KeyMaps, testing::ValuesIn(kKeyCases),
                         [](const testing::TestParamInfo<KeyCase>& info) {
                           return "Pad" + std::to_string(info.param.pad) + "Key" + std::to_string(info.param.key);
                         });

TEST_F(InputTest, KeysOutsideTheMapsPressNothing) {
  HoldKeys({DIK_X, DIK_RSHIFT, DIK_RETURN, DIK_SPACE, DIK_ESCAPE, DIK_A, DIK_NUMPAD8});
  EXPECT_TRUE(Quiet(Read(0)));
  EXPECT_TRUE(Quiet(Read(1)));
}

TEST_F(InputTest, KeyIsDownOnlyWithBitSeven) {
  headless::Devices().keys[DIK_Z] = 0x7F;
  EXPECT_EQ(Read(0).State[PadButton2], PadNone);
  headless::Devices().keys[DIK_Z] = 0x80;
  EXPECT_EQ(Read(0).State[PadButton2], PadPressed);
}

struct AxisCase {
  int x, y;
  int input;  // the one input pressed, or -1 for none
};

// No dead zone: the smallest deflection is a direction; both axes at once
// are a diagonal.
const AxisCase kAxisCases[] = {
    {0, 0, -1},         {-1, 0, PadLeft},       {1, 0, PadRight},      {0, -1, PadUp},
    {0, 1, PadDown},    {-1000, 0, PadLeft},    {1000, 0, PadRight},   {0, -1000, PadUp},
    {0, 1000, PadDown}, {-1, -1, PadUpLeft},    {-500, 1, PadDownLeft}, {1, -1000, PadUpRight},
    {1000, 1000, PadDownRight},
};

class JoystickAxes : public InputTest, public testing::WithParamInterface<AxisCase> {};

TEST_P(JoystickAxes, SignGivesDirection) {
  Reset(1);
  const AxisCase& c = GetParam();
  headless::Devices().joysticks[0].x = c.x;
  headless::Devices().joysticks[0].y = c.y;
  PadState state = Read(2);
  for (int i = 0; i < kPadInputs; ++i) EXPECT_EQ(state.State[i], i == c.input ? PadPressed : PadNone) << "input " << i;
}

INSTANTIATE_TEST_SUITE_P(Cases, JoystickAxes, testing::ValuesIn(kAxisCases),
                         [](const testing::TestParamInfo<AxisCase>& info) {
                           auto value = [](int v) { return (v < 0 ? "Minus" : "") + std::to_string(v < 0 ? -v : v); };
                           return "X" + value(info.param.x) + "Y" + value(info.param.y);
                         });

TEST_F(InputTest, JoystickButtonsAreButtonsOneToEight) {
  Reset(1);
  for (int b = 0; b < 8; ++b) {
    headless::Devices().joysticks[0].buttons[b] = true;
    PadState state = Read(2);
    for (int i = 0; i < kPadInputs; ++i)
      EXPECT_EQ(state.State[i], i == PadButton1 + b ? PadPressed : PadNone) << "button " << b + 1 << " input " << i;
    headless::Devices().joysticks[0].buttons[b] = false;
    Read(2);
    Read(2);
  }
}

// Pads 2 to 7 are the joysticks kept, in order.
TEST_F(InputTest, EachJoystickPadReadsItsOwnJoystick) {
  Reset(6);
  for (int j = 0; j < 6; ++j) {
    headless::Devices().joysticks[j].buttons[1] = true;
    for (int pad = 2; pad < kPadCount; ++pad)
      EXPECT_EQ(Read(pad).State[PadButton2], pad == j + 2 ? PadPressed : PadNone) << "joystick " << j << " pad " << pad;
    headless::Devices().joysticks[j].buttons[1] = false;
    for (int pad = 2; pad < kPadCount; ++pad) Read(pad);
  }
}

// After a deactivation the keyboard's first read reports lost input: it is
// taken back and read again at once, so a key held throughout stays held.
TEST_F(InputTest, LostKeyboardIsReadAgainAtOnce) {
  HoldKeys({DIK_Z});
  EXPECT_EQ(Read(0).State[PadButton2], PadPressed);
  ++headless::Devices().deactivations;
  EXPECT_EQ(Read(0).State[PadButton2], PadHeld);
  EXPECT_EQ(Read(0).State[PadButton2], PadHeld);
}

// A lost joystick is taken back, but that read counts as nothing down.
TEST_F(InputTest, LostJoystickReadsNothingOnce) {
  Reset(1);
  headless::Devices().joysticks[0].buttons[1] = true;
  headless::Devices().joysticks[0].x = -10;
  EXPECT_EQ(Read(2).State[PadButton2], PadPressed);
  ++headless::Devices().deactivations;
  PadState lost = Read(2);
  EXPECT_EQ(lost.State[PadButton2], PadReleased);
  EXPECT_EQ(lost.State[PadLeft], PadReleased);
  PadState back = Read(2);
  EXPECT_EQ(back.State[PadButton2], PadPressed);
  EXPECT_EQ(back.State[PadLeft], PadPressed);
}

TEST_F(InputTest, MissingPadsReadNothing) {
  Reset(1);
  headless::Devices().joysticks[1].buttons[0] = true;  // attached only in the script's arrays
  HoldKeys({DIK_Z});
  EXPECT_TRUE(Quiet(Read(3)));
  EXPECT_TRUE(Quiet(Read(7)));
  // Pads outside 0..7 do not exist: the record handed back is cleared.
  PadState state;
  for (int& s : state.State) s = PadHeld;
  GameInput.ReadPad(&state, 8);
  EXPECT_TRUE(Quiet(state));
  GameInput.ReadPad(&state, -1);
  EXPECT_TRUE(Quiet(state));
  GameInput.ReadPad(nullptr, 0);
}

}  // namespace
