/*
 * Posts one Escape press and release once both buttons of a pad slot have stayed down for
 * kQuitChordMs, timed across successive calls.
 */
#include "input/quit_chord.h"

#include "base/devices.h"
#include "input/input.h"
#include "platform/dik_codes.h"
#include "platform/messages.h"

namespace {

struct Chord {
  bool held = false;
  bool sent = false;
  std::uint32_t since = 0;
};
Chord Chords[kMaxJoysticks];

}  // namespace

void WatchQuitChord(int slot, bool back, bool start) {
  if (slot < 0 || slot >= kMaxJoysticks) return;
  Chord& chord = Chords[slot];
  if (!back || !start) {
    // Letting go of either button restarts the timing and allows another send.
    chord = Chord{};
    return;
  }
  const std::uint32_t now = devices::TimerMs();
  if (!chord.held) {
    chord.held = true;
    chord.since = now;
    return;
  }
  // Unsigned subtraction keeps the elapsed time right when the 32-bit timer wraps.
  if (chord.sent || now - chord.since < kQuitChordMs) return;
  chord.sent = true;
  // Escape's own key messages: its scan code, pressed and then released.
  const LPARAM scan = static_cast<LPARAM>(DIK_ESCAPE) << 16;
  devices::PostWindowMessage(WM_KEYDOWN, VK_ESCAPE, 1 | scan);
  devices::PostWindowMessage(WM_KEYUP, VK_ESCAPE, static_cast<LPARAM>(0xC0000001u) | scan);
}
