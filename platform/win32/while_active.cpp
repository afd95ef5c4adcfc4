/*
 * Holds the fine timer period and keeps display and system awake while the game is active.
 */
#include "platform/win32/while_active.h"

#include "platform/win32/accessibility_keys.h"
#include "platform/win32/win32_window.h"

#include <mmsystem.h>

namespace platform::win32 {
namespace {

bool Held = false;

}  // namespace

void SetGameActive(bool active) {
  // Repeated calls stop here, so each timeBeginPeriod gets exactly one matching timeEndPeriod.
  if (active == Held) return;
  Held = active;
  if (active) {
    timeBeginPeriod(1);
    SetThreadExecutionState(ES_CONTINUOUS | ES_DISPLAY_REQUIRED | ES_SYSTEM_REQUIRED);
  } else {
    // ES_CONTINUOUS alone clears this thread's earlier requests.
    SetThreadExecutionState(ES_CONTINUOUS);
    timeEndPeriod(1);
  }
  SetAccessibilityShortcutsOff(active);
}

bool GameActiveHeld() { return Held; }

}  // namespace platform::win32
