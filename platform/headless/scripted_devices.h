// The input devices of a headless run as the script drives them.
#pragma once

#include <cstdint>

namespace headless {

constexpr int kMaxScriptJoysticks = 8;

struct ScriptedJoystick {
  int x = 0, y = 0;       // -1000..1000
  bool buttons[8] = {};   // buttons 1..8 at 0..7
};

struct ScriptedDevices {
  std::uint8_t keys[256] = {};  // DIK-indexed, 0x80 when down
  int joystickCount = 0;        // attached at start-up (script's `joysticks`)
  ScriptedJoystick joysticks[kMaxScriptJoysticks];
  // The deactivations so far: a device taken before one reads as lost.
  unsigned deactivations = 0;
};

ScriptedDevices& Devices();

}  // namespace headless
