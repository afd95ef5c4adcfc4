// The cross-hair under a held direction key: it moves only from strictly
// inside its bounds (10 and 310), so a move may end past a bound but never
// starts from one.
#include "game/gallery_aim.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include "game/gallery_record.h"
#include "game/gallery_scoring.h"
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

// A shot's hole is at the cross-hair's x cut to a whole pixel, never rounded
// (rounding would give each of these another hole and, but for the first,
// other points), and scores by its distance from the first target's centre
// at x = 50.
TEST_F(CursorBounds, AShotsHoleIsTheCrossHairsXCutToAWholePixel) {
  struct Case {
    float aim;
    int hole;
    int points;
  } const cases[] = {
      {50.0f, 50, 10}, {50.5f, 50, 10}, {51.9f, 51, 10}, {48.5f, 48, 9},  {53.5f, 53, 9},
      {55.75f, 55, 8}, {72.5f, 72, 1},  {27.5f, 27, 0},  {77.99f, 77, 0},
  };
  for (const Case& c : cases) {
    ResetGalleryRecord();
    for (auto& key : headless::Devices().keys) key = 0;
    ShootingTick(keys, stick);  // nothing down: the fire key's next read is a press
    CursorX = c.aim;
    headless::Devices().keys[DIK_Z] = 0x80;
    ShootingTick(keys, stick);
    EXPECT_EQ(HoleX[0], c.hole) << "aimed at " << c.aim;
    EXPECT_EQ(ShotsLeft, ShotCount - 1);
    ScoreTargets();
    EXPECT_EQ(TargetPoints[0], c.points) << "aimed at " << c.aim;
  }
}

}  // namespace
