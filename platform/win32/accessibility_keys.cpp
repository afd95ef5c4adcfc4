/*
 * Keeps the player's Sticky, Toggle and Filter Keys structures in globals while edited copies are
 * in force in Windows. SetAccessibilityShortcutsOff makes all the system calls: switching off
 * reads each structure, passes a copy through its WhilePlaying function and writes the copy;
 * switching back writes the kept ones. The globals have no lock, so calls must not overlap.
 */
#include "platform/win32/accessibility_keys.h"

namespace platform::win32 {
namespace {

// Guards the saved settings: a second off call in a row would read the edited flags back and keep
// them as the player's.
bool Off = false;
// In these three, cbSize doubles as a marker: 0 means the last read failed, so there is nothing to
// put back.
STICKYKEYS PlayerSticky{sizeof(STICKYKEYS), 0};
TOGGLEKEYS PlayerToggle{sizeof(TOGGLEKEYS), 0};
FILTERKEYS PlayerFilter{sizeof(FILTERKEYS), 0, 0, 0, 0, 0};

}  // namespace

STICKYKEYS StickyKeysWhilePlaying(STICKYKEYS player) {
  // With the feature off, flags 0x0E become 0x02: hotkey (4) and confirmation (8) go, the rest
  // stays. With it on, 0x0F is returned as it came.
  if (!(player.dwFlags & SKF_STICKYKEYSON)) player.dwFlags &= ~(SKF_HOTKEYACTIVE | SKF_CONFIRMHOTKEY);
  return player;
}

TOGGLEKEYS ToggleKeysWhilePlaying(TOGGLEKEYS player) {
  if (!(player.dwFlags & TKF_TOGGLEKEYSON)) player.dwFlags &= ~(TKF_HOTKEYACTIVE | TKF_CONFIRMHOTKEY);
  return player;
}

FILTERKEYS FilterKeysWhilePlaying(FILTERKEYS player) {
  if (!(player.dwFlags & FKF_FILTERKEYSON)) player.dwFlags &= ~(FKF_HOTKEYACTIVE | FKF_CONFIRMHOTKEY);
  return player;
}

void SetAccessibilityShortcutsOff(bool off) {
  if (off == Off) return;
  // The changes are for this session only (no SPIF_UPDATEINIFILE): a game
  // that is killed leaves the player's saved settings as they were, and the
  // next sign-in has them back.
  if (off) {
    // Set afresh each time, since a failed read last time left 0 here and the system call needs
    // the real size.
    PlayerSticky.cbSize = sizeof PlayerSticky;
    PlayerToggle.cbSize = sizeof PlayerToggle;
    PlayerFilter.cbSize = sizeof PlayerFilter;
    const bool sticky = SystemParametersInfoW(SPI_GETSTICKYKEYS, sizeof PlayerSticky, &PlayerSticky, 0);
    const bool toggle = SystemParametersInfoW(SPI_GETTOGGLEKEYS, sizeof PlayerToggle, &PlayerToggle, 0);
    const bool filter = SystemParametersInfoW(SPI_GETFILTERKEYS, sizeof PlayerFilter, &PlayerFilter, 0);
    if (sticky) {
      STICKYKEYS playing = StickyKeysWhilePlaying(PlayerSticky);
      SystemParametersInfoW(SPI_SETSTICKYKEYS, sizeof playing, &playing, 0);
    }
    if (toggle) {
      TOGGLEKEYS playing = ToggleKeysWhilePlaying(PlayerToggle);
      SystemParametersInfoW(SPI_SETTOGGLEKEYS, sizeof playing, &playing, 0);
    }
    if (filter) {
      FILTERKEYS playing = FilterKeysWhilePlaying(PlayerFilter);
      SystemParametersInfoW(SPI_SETFILTERKEYS, sizeof playing, &playing, 0);
    }
    if (!sticky) PlayerSticky.cbSize = 0;
    if (!toggle) PlayerToggle.cbSize = 0;
    if (!filter) PlayerFilter.cbSize = 0;
  } else {
    if (PlayerSticky.cbSize) SystemParametersInfoW(SPI_SETSTICKYKEYS, sizeof PlayerSticky, &PlayerSticky, 0);
    if (PlayerToggle.cbSize) SystemParametersInfoW(SPI_SETTOGGLEKEYS, sizeof PlayerToggle, &PlayerToggle, 0);
    if (PlayerFilter.cbSize) SystemParametersInfoW(SPI_SETFILTERKEYS, sizeof PlayerFilter, &PlayerFilter, 0);
  }
  Off = off;
}

}  // namespace platform::win32
