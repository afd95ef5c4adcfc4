#include "platform/headless/script_events.h"

#include <algorithm>
#include <vector>

#include "platform/dik_codes.h"
#include "platform/headless/run_state.h"
#include "platform/headless/scripted_devices.h"
#include "platform/window.h"

namespace headless {
namespace {

// A key changes and its key message is queued only when it really changes.
void Key(int dik, bool down) {
  std::uint8_t& state = Devices().keys[dik & 0xFF];
  const bool isDown = (state & 0x80) != 0;
  if (isDown == down) return;  // already so: nothing changes, nothing is posted
  state = down ? 0x80 : 0x00;
  platform::WindowEvent key;
  key.kind = platform::WindowEvent::Kind::Key;
  key.dik = dik;
  key.down = down;
  HandToWindow(key);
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
      case EventKind::KeyDown: Key(e.key, true); break;
      case EventKind::KeyUp: Key(e.key, false); break;
      case EventKind::JoyButtonDown: devices.joysticks[e.joystick].buttons[e.button - 1] = true; break;
      case EventKind::JoyButtonUp: devices.joysticks[e.joystick].buttons[e.button - 1] = false; break;
      case EventKind::JoyAxisX: devices.joysticks[e.joystick].x = e.value; break;
      case EventKind::JoyAxisY: devices.joysticks[e.joystick].y = e.value; break;
      case EventKind::Deactivate:
        // Foreground devices are withheld while another application is
        // active: the first read of each afterwards reports lost input.
        ++devices.deactivations;
        BeginDeactivation(e.ms);
        break;
      case EventKind::Close: PostToWindow(WM_CLOSE, 0, 0); break;
      case EventKind::End: break;  // handled after the pass
    }
  }
}

void AfterPass(std::uint64_t pass) {
  const auto& events = CurrentScript().events;
  for (auto it = FirstEventOf(pass); it != events.end() && it->pass == pass; ++it) {
    if (it->kind == EventKind::End) PostToWindow(WM_CLOSE, 0, 0);
  }
}

}  // namespace headless
