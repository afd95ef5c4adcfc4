// The cross-hair under a held direction key: it moves only from strictly
// inside its bounds (10 and 310), so a move may end past a bound but never
// starts from one.
#include "game/gallery_aim.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include "game/gallery_record.h"
#include "input/input.h"
#include "platform/dik_codes.h"
#include "platform/headless/scripted_devices.h"

namespace {

class CursorBounds : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGalleryRecord();
    headless::Devices() = headless::ScriptedDevices{};
    JoystickCount = 0;
    GameInput.InitInput();
    keys.ClearPadState();
    stick.ClearPadState();
  }
  void TearDown() override {
    GameInput.ReleaseInput();
    headless::Devices() = headless::ScriptedDevices{};
  }

  // One shooting tick from x with exactly these keys down, held since the
  // tick before (a direction moves only when held, not on its first read).
  float TickFrom(float x, std::initializer_list<int> down) {
    for (auto& key : headless::Devices().keys) key = 0;
    for (int key : down) headless::Devices().keys[key] = 0x80;
    ShootingTick(keys, stick);
    CursorX = x;
    ShootingTick(keys, stick);
    return CursorX;
  }

  PadState keys;
  PadState stick;
};

TEST_F(CursorBounds, MovesOnlyFromStrictlyInside) {
  struct Case {
    float from;
    const char* what;
    std::initializer_list<int> keys;
    float to;
  } const cases[] = {
      {309.0f, "right", {DIK_RIGHT}, 310.5f},  // inside: moves, past the bound
      {310.0f, "right", {DIK_RIGHT}, 310.0f},  // on the bound: stays
      {308.5f, "right fast", {DIK_RIGHT, DIK_LSHIFT}, 311.5f},  // double speed
      {310.0f, "right fast", {DIK_RIGHT, DIK_LSHIFT}, 310.0f},
      {311.5f, "right", {DIK_RIGHT}, 311.5f},
      {310.0f, "left", {DIK_LEFT}, 308.5f},  // the other bound is far
      {11.0f, "left", {DIK_LEFT}, 9.5f},
      {10.0f, "left", {DIK_LEFT}, 10.0f},
      {11.5f, "left fast", {DIK_LEFT, DIK_LSHIFT}, 8.5f},
      {10.0f, "left fast", {DIK_LEFT, DIK_LSHIFT}, 10.0f},
      {8.5f, "left", {DIK_LEFT}, 8.5f},
      {10.0f, "right", {DIK_RIGHT}, 11.5f},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TickFrom(c.from, c.keys), c.to) << c.what << " from " << c.from;
  }
}

}  // namespace
