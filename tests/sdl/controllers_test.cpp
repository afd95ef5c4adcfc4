// Controllers and joysticks as the game sees them through the SDL platform:
// SDL's virtual joysticks stand in for real devices (under its dummy video
// driver), and every check goes through the game's own reads, ReadPad on
// pad 2 onwards and JoystickCount.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <vector>

#include "input/input.h"
#include "base/message_queue.h"
#include "platform/window.h"

namespace {

constexpr int kFirstJoystickPad = 2;

// The buttons and axes of a standard controller, in SDL's order, so that the
// virtual device's button b is the controller's button b.
constexpr int kControllerButtons = SDL_CONTROLLER_BUTTON_DPAD_RIGHT + 1;
constexpr int kControllerAxes = SDL_CONTROLLER_AXIS_MAX;

class ControllerTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    // SDL's dummy video driver: a window with no screen. It never gives the
    // window the keyboard focus, and SDL drops joystick input while no
    // window of the program has it, unless told to keep it.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    ASSERT_TRUE(CreateGameWindow("KESTRAVO", platform::DefaultWindowProc));
    // Virtual devices can only be attached once the subsystem runs; the
    // game's own start-up then finds it running.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
  }

  void TearDown() override {
    GameInput.ReleaseInput();
    JoystickCount = 0;
    for (SDL_Joystick* joystick : opened_) SDL_JoystickClose(joystick);
    opened_.clear();
    for (int device = SDL_NumJoysticks() - 1; device >= 0; --device)
      if (SDL_JoystickIsVirtual(device)) SDL_JoystickDetachVirtual(device);
    Pump();
  }

  // The game's start-up of its input devices, with whatever is attached.
  static void StartGameInput() {
    for (PadState& pad : GameInput.Pads) pad.ClearPadState();
    GameInput.InitInput();
  }

  // Lets the platform take SDL's events: arrivals reach the game here.
  static void Pump() {
    platform::Message msg;
    while (PeekWindowMessage(&msg)) {
    }
  }

  SDL_Joystick* Attach(Uint16 type, int axes, int buttons, Uint32 buttonMask, Uint32 axisMask) {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = type;
    desc.naxes = static_cast<Uint16>(axes);
    desc.nbuttons = static_cast<Uint16>(buttons);
    desc.button_mask = buttonMask;
    desc.axis_mask = axisMask;
    desc.name = type == SDL_JOYSTICK_TYPE_GAMECONTROLLER ? "Virtual controller" : "Virtual stick";
    const int device = SDL_JoystickAttachVirtualEx(&desc);
    EXPECT_GE(device, 0) << SDL_GetError();
    SDL_Joystick* joystick = device >= 0 ? SDL_JoystickOpen(device) : nullptr;
    EXPECT_NE(joystick, nullptr) << SDL_GetError();
    if (joystick) opened_.push_back(joystick);
    return joystick;
  }

  SDL_Joystick* AttachController() {
    return Attach(SDL_JOYSTICK_TYPE_GAMECONTROLLER, kControllerAxes, kControllerButtons,
                  (1u << kControllerButtons) - 1, (1u << kControllerAxes) - 1);
  }

  // A joystick SDL has no controller mapping for: two axes, eight buttons.
  SDL_Joystick* AttachPlainJoystick() { return Attach(SDL_JOYSTICK_TYPE_UNKNOWN, 2, 8, 0, 0); }

  static void Unplug(SDL_Joystick* joystick) {
    const SDL_JoystickID id = SDL_JoystickInstanceID(joystick);
    for (int device = 0; device < SDL_NumJoysticks(); ++device)
      if (SDL_JoystickGetDeviceInstanceID(device) == id) SDL_JoystickDetachVirtual(device);
  }

  static void SetButton(SDL_Joystick* joystick, int button, bool down) {
    ASSERT_EQ(SDL_JoystickSetVirtualButton(joystick, button, down ? 1 : 0), 0) << SDL_GetError();
  }

  static void SetAxis(SDL_Joystick* joystick, int axis, int value) {
    ASSERT_EQ(SDL_JoystickSetVirtualAxis(joystick, axis, static_cast<Sint16>(value)), 0) << SDL_GetError();
  }

  static PadState Read(int pad) {
    PadState state;
    state.ClearPadState();
    GameInput.ReadPad(&state, pad);
    return state;
  }

  // The inputs that read as down (pressed or held), in PadInput order.
  static std::vector<int> DownInputs(const PadState& state) {
    std::vector<int> down;
    for (int i = 0; i < kPadInputs; ++i)
      if (state.State[i] == PadPressed || state.State[i] == PadHeld) down.push_back(i);
    return down;
  }

  std::vector<SDL_Joystick*> opened_;
};

using Inputs = std::vector<int>;

TEST_F(ControllerTest, AControllerPresentAtStartUpIsPadTwoWithAAndBAsButtonsOneAndTwo) {
  SDL_Joystick* pad = AttachController();
  ASSERT_TRUE(SDL_IsGameController(0)) << "SDL gave the virtual controller no mapping";
  StartGameInput();
  ASSERT_EQ(JoystickCount, 1);

  EXPECT_EQ(DownInputs(Read(kFirstJoystickPad)), Inputs{});
  SetButton(pad, SDL_CONTROLLER_BUTTON_A, true);
  EXPECT_EQ(DownInputs(Read(kFirstJoystickPad)), Inputs{PadButton1});
  SetButton(pad, SDL_CONTROLLER_BUTTON_A, false);
  SetButton(pad, SDL_CONTROLLER_BUTTON_B, true);
  PadState state = Read(kFirstJoystickPad);
  EXPECT_EQ(DownInputs(state), Inputs{PadButton2});
  EXPECT_EQ(state.State[PadButton1], PadReleased);
  // Start and Back are buttons 8 and 7.
  SetButton(pad, SDL_CONTROLLER_BUTTON_B, false);
  SetButton(pad, SDL_CONTROLLER_BUTTON_START, true);
  SetButton(pad, SDL_CONTROLLER_BUTTON_BACK, true);
  EXPECT_EQ(DownInputs(Read(kFirstJoystickPad)), (Inputs{PadButton7, PadButton8}));
}

// The left stick reads as centred until it is pushed past the rest band; the
// d-pad, while pressed, gives the position alone.
TEST_F(ControllerTest, StickRestBandDpadPrecedenceAndDiagonals) {
  SDL_Joystick* pad = AttachController();
  StartGameInput();
  ASSERT_EQ(JoystickCount, 1);

  struct Case {
    const char* what;
    int x, y;
    std::initializer_list<int> dpad;
    Inputs down;
  };
  const Case cases[] = {
      {"stick at rest", 0, 0, {}, {}},
      {"stick just inside the band, right", 7848, 0, {}, {}},
      {"stick just inside the band, left", -7848, 0, {}, {}},
      {"stick just past the band, right", 7849, 0, {}, {PadRight}},
      {"stick just past the band, left", -7849, 0, {}, {PadLeft}},
      {"stick fully up", 0, -32768, {}, {PadUp}},
      {"stick right with a wobble inside the band", 32767, 5000, {}, {PadRight}},
      {"stick down and left", -20000, 20000, {}, {PadDownLeft}},
      {"stick 20 degrees above level, left: level", -30000, -10900, {}, {PadLeft}},
      {"stick 29 degrees below level, right: level", 30000, 16600, {}, {PadRight}},
      {"stick 40 degrees up from right: a diagonal", 25000, -21000, {}, {PadUpRight}},
      {"d-pad left over a stick pushed right", 32767, 0, {SDL_CONTROLLER_BUTTON_DPAD_LEFT}, {PadLeft}},
      {"d-pad alone, stick resting off centre", 3000, -3000, {SDL_CONTROLLER_BUTTON_DPAD_DOWN}, {PadDown}},
      {"d-pad up and right", 0, 0, {SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_CONTROLLER_BUTTON_DPAD_RIGHT}, {PadUpRight}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, c.x);
    SetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, c.y);
    for (int b = SDL_CONTROLLER_BUTTON_DPAD_UP; b <= SDL_CONTROLLER_BUTTON_DPAD_RIGHT; ++b) SetButton(pad, b, false);
    for (int b : c.dpad) SetButton(pad, b, true);
    EXPECT_EQ(DownInputs(Read(kFirstJoystickPad)), c.down);
  }
}

// Back and Start held together for a second: Escape's key message, which
// ends the game.
TEST_F(ControllerTest, BackAndStartHeldTogetherAreEscape) {
  SDL_Joystick* pad = AttachController();
  StartGameInput();
  ASSERT_EQ(JoystickCount, 1);
  SetButton(pad, SDL_CONTROLLER_BUTTON_BACK, true);
  SetButton(pad, SDL_CONTROLLER_BUTTON_START, true);
  const Uint32 start = SDL_GetTicks();
  bool escape = false;
  // Bounded: the chord takes a second of the timer; a loaded machine may
  // read less often, never more slowly than this.
  while (!escape && SDL_GetTicks() - start < 10000) {
    Read(kFirstJoystickPad);
    platform::Message msg;
    while (PeekWindowMessage(&msg))
      if (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE) escape = true;
    SDL_Delay(5);
  }
  EXPECT_TRUE(escape);
  EXPECT_GE(SDL_GetTicks() - start, 1000u) << "Escape came before the second was up";
}

TEST_F(ControllerTest, AControllerPluggedInWhileTheGameRunsIsFound) {
  StartGameInput();
  ASSERT_EQ(JoystickCount, 0);
  SDL_Joystick* pad = AttachController();
  Pump();
  ASSERT_EQ(JoystickCount, 1);
  SetButton(pad, SDL_CONTROLLER_BUTTON_B, true);
  // The first read of a device taken while the game runs may report it as
  // lost and take it back; the press shows from then on.
  Read(kFirstJoystickPad);
  EXPECT_EQ(DownInputs(Read(kFirstJoystickPad)), Inputs{PadButton2});
}

TEST_F(ControllerTest, AControllerPluggedBackInGetsItsOldPlace) {
  SDL_Joystick* first = AttachController();
  SDL_Joystick* second = AttachController();
  StartGameInput();
  ASSERT_EQ(JoystickCount, 2);
  SetButton(second, SDL_CONTROLLER_BUTTON_B, true);
  EXPECT_EQ(DownInputs(Read(kFirstJoystickPad + 1)), Inputs{PadButton2});

  Unplug(first);
  Pump();
  EXPECT_EQ(DownInputs(Read(kFirstJoystickPad)), Inputs{});

  SDL_Joystick* again = AttachController();
  Pump();
  EXPECT_EQ(JoystickCount, 2) << "the returning controller took a new place";
  SetButton(again, SDL_CONTROLLER_BUTTON_A, true);
  Read(kFirstJoystickPad);
  EXPECT_EQ(DownInputs(Read(kFirstJoystickPad)), Inputs{PadButton1});
  EXPECT_EQ(DownInputs(Read(kFirstJoystickPad + 1)), Inputs{PadButton2});
}

TEST_F(ControllerTest, NoMoreThanSixAreKept) {
  for (int i = 0; i < 7; ++i) AttachController();
  StartGameInput();
  EXPECT_EQ(JoystickCount, kMaxJoysticks);
  GameInput.ReleaseInput();
  JoystickCount = 0;

  // Six at start-up, a seventh plugged in while the game runs.
  Unplug(opened_.back());
  Pump();
  StartGameInput();
  ASSERT_EQ(JoystickCount, kMaxJoysticks);
  SDL_Joystick* seventh = AttachController();
  Pump();
  EXPECT_EQ(JoystickCount, kMaxJoysticks);
  SetButton(seventh, SDL_CONTROLLER_BUTTON_B, true);
  for (int pad = kFirstJoystickPad; pad < kPadCount; ++pad) {
    Read(pad);
    EXPECT_EQ(DownInputs(Read(pad)), Inputs{}) << "pad " << pad;
  }
}

// A joystick without a controller mapping reads by its raw axes 0 and 1 and
// buttons 0 to 7, with no rest band.
// Its stick has the rest band of a controller's: a drift reads as nothing.
TEST_F(ControllerTest, APlainJoystickReadsByItsRawAxesAndButtons) {
  SDL_Joystick* stick = AttachPlainJoystick();
  ASSERT_FALSE(SDL_IsGameController(0));
  StartGameInput();
  ASSERT_EQ(JoystickCount, 1);

  SetAxis(stick, 0, 4000);
  SetAxis(stick, 1, -3000);
  EXPECT_TRUE(DownInputs(Read(kFirstJoystickPad)).empty());
  SetAxis(stick, 1, 0);
  SetAxis(stick, 0, 20000);
  EXPECT_EQ(DownInputs(Read(kFirstJoystickPad)), Inputs{PadRight});
  SetAxis(stick, 0, 0);
  SetAxis(stick, 1, -20000);
  EXPECT_EQ(DownInputs(Read(kFirstJoystickPad)), Inputs{PadUp});
  SetAxis(stick, 1, 0);
  SetButton(stick, 0, true);
  SetButton(stick, 7, true);
  EXPECT_EQ(DownInputs(Read(kFirstJoystickPad)), (Inputs{PadButton1, PadButton8}));
  SetButton(stick, 0, false);
  SetButton(stick, 7, false);
  SetButton(stick, 1, true);
  EXPECT_EQ(DownInputs(Read(kFirstJoystickPad)), Inputs{PadButton2});
}

}  // namespace
