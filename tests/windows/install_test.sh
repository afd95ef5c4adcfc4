#!/usr/bin/env bash
# The Windows installer under Wine: it installs silently (/S) into Program
# Files with a Start menu entry; the entry starts the installed game, which
# shows the title and keeps its Set.giw in the player's own folder
# (%LOCALAPPDATA%\KESTRAVO), never beside the program; Escape ends it; the
# uninstaller, silent too, removes the program and the entry.
#
#   install_test.sh BUILD_WIN WINE_RUN WINE_PREFIX KESTRAVO_HEADLESS E2E_CHECK WORKDIR
set -euo pipefail
BUILD_WIN=$1 WINE_RUN=$2 WINE_PREFIX=$3 E2E_HEADLESS=$4 E2E_CHECK=$5 E2E_WORK=$6
e2e=$(cd "$(dirname "$0")/../e2e" && pwd)
# shellcheck source=../e2e/lib.sh
. "$e2e/lib.sh"
# shellcheck source=../e2e/references.sh
. "$e2e/references.sh"
# shellcheck source=wine_game.sh
. "$(dirname "$0")/wine_game.sh"

e2e_begin
trap 'status=$?; wine_cleanup; (exit $status); cleanup' EXIT
installer=$(ls "$BUILD_WIN"/kestravo-*-win64.exe 2>/dev/null | head -n 1 || true)
[ -n "$installer" ] || fail "no installer in $BUILD_WIN (tools/dev.sh windows makes it)"
REFS="$E2E_WORK/refs"
title_references "$REFS"

# A fresh prefix: nothing of an earlier run may count.
rm -rf "$WINE_PREFIX" "$WINE_PREFIX.lock"
make_wine_prefix
drive_c="$WINE_PREFIX/drive_c"
program="$drive_c/Program Files/KESTRAVO"
entry="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/KESTRAVO/KESTRAVO.lnk"

say "installing $(basename "$installer") /S"
"$WINE_RUN" "$WINE_PREFIX" "$installer" /S >"$E2E_WORK/install.log" 2>&1 ||
  fail "the installer failed (see $E2E_WORK/install.log)"
for file in kestravo.exe kestravo-launcher.exe Uninstall.exe LICENSE.txt Bmp/Logo.bmp Wav/Shot.wav Midi/001.mid; do
  [ -f "$program/$file" ] || fail "the installer put no $file in Program Files\\KESTRAVO"
done
[ -f "$entry" ] || fail "no Start menu entry ($entry)"
say "installed, with its Start menu entry"
WINEPREFIX=$WINE_PREFIX wineserver -w

# The game started from its Start menu entry, as a player would.
start_xvfb
(exec "$WINE_RUN" "$WINE_PREFIX" start "C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs\\KESTRAVO\\KESTRAVO.lnk" \
  >"$E2E_WORK/start.log" 2>&1) || fail "the Start menu entry did not start (see $E2E_WORK/start.log)"

# The game runs in a process of its own, started by the launcher: found by
# its Windows command line among this prefix's processes.
game_process() {
  local pid
  for pid in $(pgrep -f 'Program Files.KESTRAVO.kestravo\.exe' || true); do
    if tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qxF "WINEPREFIX=$WINE_PREFIX"; then
      echo "$pid"
      return 0
    fi
  done
  return 1
}
deadline=$((SECONDS + E2E_WAIT))
until GAME_PID=$(game_process); do
  [ $SECONDS -lt $deadline ] || fail "the installed game did not start"
  sleep 0.2
done
start_watchdog "$GAME_PID" "$XVFB_PID"
say "the installed game runs (pid $GAME_PID)"
wait_for_window
wait_for_screen "logo" "$E2E_WAIT" "$REFS/logo.png"
wait_for_screen "title" "$E2E_WAIT" "$REFS/title-dim.png" "$REFS/title-lit.png"

say "Escape"
tap_key Escape
deadline=$((SECONDS + E2E_WAIT))
while kill -0 "$GAME_PID" 2>/dev/null; do
  [ $SECONDS -lt $deadline ] || fail "the installed game did not end"
  sleep 0.1
done
GAME_PID=
data=$(find "$drive_c/users" -path '*/AppData/Local/KESTRAVO' -type d | head -n 1)
[ -n "$data" ] || fail "the game made no folder KESTRAVO in the player's AppData\\Local"
check_saved "$data" ""
[ ! -e "$program/Set.giw" ] || fail "Set.giw was written into Program Files"
WINEPREFIX=$WINE_PREFIX wineserver -w

say "uninstalling"
"$WINE_RUN" "$WINE_PREFIX" "C:\\Program Files\\KESTRAVO\\Uninstall.exe" /S >"$E2E_WORK/uninstall.log" 2>&1 ||
  fail "the uninstaller failed (see $E2E_WORK/uninstall.log)"
# The uninstaller runs from a copy of itself in the temporary folder and
# returns at once: wait for its work.
deadline=$((SECONDS + E2E_WAIT))
while [ -e "$program" ] || [ -e "$entry" ]; do
  [ $SECONDS -lt $deadline ] || fail "the uninstaller left the program or its Start menu entry"
  sleep 0.2
done
say "the program and its Start menu entry are gone"
say PASS
