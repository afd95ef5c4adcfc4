#include "platform/headless/script_events.h"

#include <algorithm>
#include <vector>

#include "platform/dik_codes.h"
#include "platform/headless/run_state.h"
#include "platform/headless/scripted_devices.h"
#include "platform/window.h"

namespace headless {
namespace {

// The key message's lParam as the real platform builds it: a repeat count of
// 1 and the scan code, with the extended-key flag for the keys that have it;
// a release also carries the previous-state and transition bits.
LPARAM KeyLParam(int dik, bool down) {
  LPARAM value = 1 | (static_cast<LPARAM>(dik & 0x7F) << 16);
  if (dik & 0x80) value |= LPARAM(1) << 24;
  if (!down) value |= (LPARAM(1) << 30) | (LPARAM(1) << 31);
  return static_cast<LPARAM>(static_cast<std::uint32_t>(value));
}

void Key(int dik, int virtualKey, bool down) {
  std::uint8_t& state = Devices().keys[dik & 0xFF];
  const bool isDown = (state & 0x80) != 0;
  if (isDown == down) return;  // already so: nothing changes, nothing is posted
  state = down ? 0x80 : 0x00;
  platform::PostWindowMessage(down ? WM_KEYDOWN : WM_KEYUP, static_cast<WPARAM>(virtualKey), KeyLParam(dik, down));
}

// The first event of `pass`: the events are sorted by pass, and a long
// script must not be searched from its start on every pass.
std::vector<ScriptEvent>::const_iterator FirstEventOf(std::uint64_t pass) {
  const auto& events = CurrentScript().events;
  return std::lower_bound(events.begin(), events.end(), pass,
                          [](const ScriptEvent& e, std::uint64_t p) { return e.pass < p; });
}

}  // namespace

void ApplyScriptEvents(std::uint64_t pass) {
  const auto& events = CurrentScript().events;
  for (auto it = FirstEventOf(pass); it != events.end() && it->pass == pass; ++it) {
    const ScriptEvent& e = *it;
    ScriptedDevices& devices = Devices();
    switch (e.kind) {
      case EventKind::KeyDown: Key(e.key, e.virtualKey, true); break;
      case EventKind::KeyUp: Key(e.key, e.virtualKey, false); break;
      case EventKind::JoyButtonDown: devices.joysticks[e.joystick].buttons[e.button - 1] = true; break;
      case EventKind::JoyButtonUp: devices.joysticks[e.joystick].buttons[e.button - 1] = false; break;
      case EventKind::JoyAxisX: devices.joysticks[e.joystick].x = e.value; break;
      case EventKind::JoyAxisY: devices.joysticks[e.joystick].y = e.value; break;
      case EventKind::Deactivate:
        // Foreground devices are withheld while another application is
        // active: the first read of each afterwards reports lost input.
        devices.keyboardLost = true;
        for (bool& lost : devices.joystickLost) lost = true;
        BeginDeactivation(e.ms);
        break;
      case EventKind::Close: platform::PostWindowMessage(WM_CLOSE, 0, 0); break;
      case EventKind::End: break;  // handled after the pass
    }
  }
}

void AfterPass(std::uint64_t pass) {
  const auto& events = CurrentScript().events;
  for (auto it = FirstEventOf(pass); it != events.end() && it->pass == pass; ++it) {
    if (it->kind == EventKind::End) platform::PostWindowMessage(WM_CLOSE, 0, 0);
  }
}

}  // namespace headless
