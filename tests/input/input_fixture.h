// A fresh set of scripted devices and a freshly opened GameInput for each test.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>

#include "input/input.h"
#include "platform/dik_codes.h"
#include "platform/headless/device_faults.h"
#include "platform/headless/joystick_hotplug.h"
#include "platform/headless/scripted_devices.h"

class InputTest : public testing::Test {
 protected:
  void SetUp() override { Reset(0); }
  void TearDown() override {
    GameInput.ReleaseInput();
    headless::Devices() = headless::ScriptedDevices{};
    headless::Faults() = headless::DeviceFaults{};
  }

  // Closes everything, attaches `joysticks` scripted joysticks, applies the
  // faults and opens the devices again with every pad record cleared.
  void Reset(int joysticks, const headless::DeviceFaults& faults = {}) {
    GameInput.ReleaseInput();
    headless::Devices() = headless::ScriptedDevices{};
    headless::Devices().joystickCount = joysticks;
    headless::Faults() = faults;
    headless::ResetJoystickPlugs();
    JoystickCount = 0;
    for (PadState& pad : GameInput.Pads) pad.ClearPadState();
    GameInput.InitInput();
  }

  // Exactly these keys down, every other key up.
  static void HoldKeys(std::initializer_list<int> keys) {
    auto& devices = headless::Devices();
    for (auto& key : devices.keys) key = 0;
    for (int key : keys) devices.keys[key] = 0x80;
  }

  static PadState Read(int pad) {
    PadState state;
    state.ClearPadState();
    GameInput.ReadPad(&state, pad);
    return state;
  }

  // True when every input reads PadNone.
  static bool Quiet(const PadState& state) {
    for (int s : state.State)
      if (s != PadNone) return false;
    return true;
  }
};
