// Opening the devices: how many joysticks are kept, what each start-up
// failure leaves, and controllers plugged in and out during the game.
#include <string>

#include "input_fixture.h"
#include "platform/headless/joystick_hotplug.h"

namespace {

struct CountCase {
  const char* name;
  int attached;
  headless::DeviceFaults faults;
  int kept;
};

headless::DeviceFaults NoDriver() {
  headless::DeviceFaults f;
  f.noJoystickDriver = true;
  return f;
}
headless::DeviceFaults Silent(int number) {
  headless::DeviceFaults f;
  f.silentJoystickNumber = number;
  return f;
}
headless::DeviceFaults Unopenable(int device) {
  headless::DeviceFaults f;
  f.unopenableJoystick = device;
  return f;
}

const CountCase kCountCases[] = {
    {"NoneAttached", 0, {}, 0},
    {"OneAttached", 1, {}, 1},
    {"TwoAttached", 2, {}, 2},
    {"SixAttached", 6, {}, 6},
    {"SevenAttached", 7, {}, 6},  // the enumeration stops at six
    {"EightAttached", 8, {}, 6},
    {"NoJoystickDriver", 3, NoDriver(), 0},
    // The test asks the driver's joystick numbered by the count so far: when
    // number 0 is silent nothing is ever kept, when number 1 is, only one.
    {"FirstNumberSilent", 3, Silent(0), 0},
    {"SecondNumberSilent", 3, Silent(1), 1},
    // A device that cannot be opened is passed over without taking a place.
    {"FirstUnopenable", 3, Unopenable(0), 2},
};

class JoystickCounting : public InputTest, public testing::WithParamInterface<CountCase> {};

TEST_P(JoystickCounting, KeepsJoysticksThatAnswer) {
  const CountCase& c = GetParam();
  Reset(c.attached, c.faults);
  EXPECT_EQ(JoystickCount, c.kept);
  // Every joystick kept is set up and readable on its pad.
  for (int j = 0; j < c.attached; ++j) headless::Devices().joysticks[j].buttons[0] = true;
  for (int pad = 2; pad < kPadCount; ++pad)
    EXPECT_EQ(Read(pad).State[PadButton1], pad - 2 < c.kept ? PadPressed : PadNone) << "pad " << pad;
}

INSTANTIATE_TEST_SUITE_P(Cases, JoystickCounting, testing::ValuesIn(kCountCases),
                         [](const testing::TestParamInfo<CountCase>& info) { return std::string(info.param.name); });

// Each refused step of opening the keyboard shows its code and leaves no
// device at all; the game goes on with pads that read nothing.
struct FailureCase {
  headless::DeviceFaults faults;
  const char* code;
  const char* name;
};

headless::DeviceFaults Fault(bool headless::DeviceFaults::*flag) {
  headless::DeviceFaults f;
  f.*flag = true;
  return f;
}

class StartUpFailures : public InputTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(StartUpFailures, ShowCodeAndLeaveNoDevice) {
  testing::internal::CaptureStderr();
  Reset(2, GetParam().faults);
  std::string shown = testing::internal::GetCapturedStderr();
  EXPECT_EQ(shown, std::string("[メッセージ] ") + GetParam().code + "\r\n\n");
  EXPECT_EQ(JoystickCount, 0);
  HoldKeys({DIK_Z, DIK_UP});
  headless::Devices().joysticks[0].buttons[1] = true;
  EXPECT_TRUE(Quiet(Read(0)));
  EXPECT_TRUE(Quiet(Read(1)));
  EXPECT_TRUE(Quiet(Read(2)));
}

INSTANTIATE_TEST_SUITE_P(Cases, StartUpFailures,
                         testing::Values(FailureCase{Fault(&headless::DeviceFaults::noInputSystem), "0", "NoInputSystem"},
                                         FailureCase{Fault(&headless::DeviceFaults::noKeyboard), "1", "NoKeyboard"},
                                         FailureCase{Fault(&headless::DeviceFaults::noKeyState), "2", "NoKeyState"},
                                         FailureCase{Fault(&headless::DeviceFaults::noWindowLink), "3", "NoWindowLink"}),
                         [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

// A joystick that refuses its set-up: the keyboard and the joysticks before
// it stay, it and the ones after read nothing, and the count is as found.
TEST_F(InputTest, RefusedJoystickSetUpKeepsKeyboardAndEarlierJoysticks) {
  headless::DeviceFaults faults;
  faults.refusedJoystick = 1;
  testing::internal::CaptureStderr();
  Reset(3, faults);
  std::string shown = testing::internal::GetCapturedStderr();
  EXPECT_EQ(shown, "[メッセージ] 12\r\n\n");
  EXPECT_EQ(JoystickCount, 3);
  HoldKeys({DIK_Z});
  for (int j = 0; j < 3; ++j) headless::Devices().joysticks[j].buttons[1] = true;
  EXPECT_EQ(Read(0).State[PadButton2], PadPressed);
  EXPECT_EQ(Read(2).State[PadButton2], PadPressed);
  EXPECT_EQ(Read(3).State[PadButton2], PadNone);
  EXPECT_EQ(Read(4).State[PadButton2], PadNone);
  // No controller plugged in later is taken up any more either.
  EXPECT_TRUE(headless::PlugInJoystick());
  EXPECT_EQ(JoystickCount, 3);
}

TEST_F(InputTest, StartUpWithoutFaultsShowsNothing) {
  testing::internal::CaptureStderr();
  Reset(2);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(InputTest, ControllerPluggedInBecomesNextPad) {
  Reset(1);
  ASSERT_EQ(JoystickCount, 1);
  ASSERT_TRUE(headless::PlugInJoystick());
  EXPECT_EQ(JoystickCount, 2);
  headless::Devices().joysticks[1].buttons[1] = true;
  EXPECT_EQ(Read(3).State[PadButton2], PadPressed);
  EXPECT_EQ(Read(2).State[PadButton2], PadNone);
}

TEST_F(InputTest, ControllerPluggedInWithoutAnyAtStartUp) {
  Reset(0);
  ASSERT_TRUE(headless::PlugInJoystick());
  EXPECT_EQ(JoystickCount, 1);
  headless::Devices().joysticks[0].x = 300;
  EXPECT_EQ(Read(2).State[PadRight], PadPressed);
}

TEST_F(InputTest, UnpluggedControllerReadsNothingAndComesBackOnItsPad) {
  Reset(2);
  headless::Devices().joysticks[0].buttons[0] = true;
  EXPECT_EQ(Read(2).State[PadButton1], PadPressed);
  EXPECT_EQ(Read(2).State[PadButton1], PadHeld);

  headless::UnplugJoystick(0);
  EXPECT_EQ(Read(2).State[PadButton1], PadReleased);
  EXPECT_TRUE(Quiet(Read(2)));
  EXPECT_EQ(JoystickCount, 2);

  // Plugged back in, it takes its old pad again rather than a new one.
  headless::ReplugJoystick(0);
  EXPECT_EQ(JoystickCount, 2);
  EXPECT_EQ(Read(2).State[PadButton1], PadPressed);
}

TEST_F(InputTest, NewControllerTakesPadOfUnpluggedOne) {
  Reset(2);
  headless::UnplugJoystick(0);
  ASSERT_TRUE(headless::PlugInJoystick());  // scripted joystick 2
  EXPECT_EQ(JoystickCount, 2);
  headless::Devices().joysticks[2].buttons[1] = true;
  EXPECT_EQ(Read(2).State[PadButton2], PadPressed);
}

TEST_F(InputTest, NoSeventhPadFromPlugging) {
  Reset(6);
  ASSERT_TRUE(headless::PlugInJoystick());
  EXPECT_EQ(JoystickCount, 6);
  headless::Devices().joysticks[6].buttons[1] = true;
  for (int pad = 2; pad < kPadCount; ++pad) EXPECT_TRUE(Quiet(Read(pad))) << "pad " << pad;
}

TEST_F(InputTest, ReleaseClosesEverythingAndCanRunTwice) {
  Reset(2);
  GameInput.ReleaseInput();
  GameInput.ReleaseInput();
  HoldKeys({DIK_Z});
  headless::Devices().joysticks[0].buttons[1] = true;
  EXPECT_TRUE(Quiet(Read(0)));
  EXPECT_TRUE(Quiet(Read(2)));
  // Nothing listens for controllers once the devices are closed.
  headless::PlugInJoystick();
  EXPECT_TRUE(Quiet(Read(4)));
}

// The display start-up's steps (the input block, the joystick refresh) may
// repeat and come while the devices are open: every pad reads on as before,
// a held input still held. (A block lost by the second allocation shows in
// the sanitized run's leak check.)
TEST_F(InputTest, InputBlockAndRefreshCanRepeatAndLeaveThePadsAlone) {
  Reset(2);
  HoldKeys({DIK_Z});
  headless::Devices().joysticks[1].buttons[0] = true;
  ASSERT_EQ(Read(0).State[PadButton2], PadPressed);
  ASSERT_EQ(Read(3).State[PadButton1], PadPressed);
  AllocateInputBlock();
  AllocateInputBlock();
  RefreshJoysticks();
  RefreshJoysticks();
  EXPECT_EQ(JoystickCount, 2);
  EXPECT_EQ(Read(0).State[PadButton2], PadHeld);
  EXPECT_EQ(Read(3).State[PadButton1], PadHeld);
  EXPECT_TRUE(Quiet(Read(2)));
  FreeInputBlock();
  FreeInputBlock();
  headless::Devices().joysticks[1].buttons[0] = false;
  EXPECT_EQ(Read(3).State[PadButton1], PadReleased);
}

}  // namespace
