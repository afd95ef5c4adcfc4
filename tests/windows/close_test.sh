#!/usr/bin/env bash
# kestravo.exe under Wine closed from outside while it runs: the X window
# manager's close request (WM_DELETE_WINDOW, which Wine turns into the
# system's close command) or taskkill, which asks the program's windows to
# close as Windows does. The game must end with status 0 and save the high
# score as Escape does.
#
#   close_test.sh KESTRAVO.EXE WINE_RUN WINE_PREFIX KESTRAVO_HEADLESS E2E_CHECK WORKDIR HOW [WM_DELETE_TOOL]
#   HOW: wm-delete or taskkill
set -euo pipefail
GAME=$1 WINE_RUN=$2 WINE_PREFIX=$3 E2E_HEADLESS=$4 E2E_CHECK=$5 E2E_WORK=$6 HOW=$7 WM_DELETE=${8:-}
e2e=$(cd "$(dirname "$0")/../e2e" && pwd)
# shellcheck source=../e2e/lib.sh
. "$e2e/lib.sh"
# shellcheck source=../e2e/references.sh
. "$e2e/references.sh"
# shellcheck source=wine_game.sh
. "$(dirname "$0")/wine_game.sh"

e2e_begin
# The frames go through GDI; the game says so on its standard error.
export KESTRAVO_PRESENT=gdi
trap 'status=$?; wine_cleanup; (exit $status); cleanup' EXIT
need_assets "$GAME"
REFS="$E2E_WORK/refs"
# The title shows the high score the game starts from (42).
title_references "$REFS" 2a000000
make_wine_prefix
start_xvfb
run="$E2E_WORK/run"
# A high score from an earlier run: closing must write it back unchanged.
mkdir -p "$run"
printf '\x2a\x00\x00\x00' >"$run/Set.giw"
start_wine_game "$GAME" "$run"
wait_for_window
# The settings are read before the first frame: the logo (or the title after
# it, on a loaded machine) on the screen says the high score is in memory.
wait_for_logo
grep -q "frames shown with GDI" "$GAME_LOG" || fail "the frames are not shown with GDI (see $GAME_LOG)"
say "frames shown with GDI"
kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended by itself"
rm -f "$run/Set.giw"

current_window || fail "the game has no window"
case "$HOW" in
  wm-delete)
    say "WM_DELETE_WINDOW to the window"
    "$WM_DELETE" "$GAME_WINDOW"
    ;;
  taskkill)
    say "taskkill /IM kestravo.exe"
    "$WINE_RUN" "$WINE_PREFIX" taskkill /IM kestravo.exe >"$E2E_WORK/taskkill.log" 2>&1 ||
      fail "taskkill failed (see $E2E_WORK/taskkill.log)"
    ;;
  *) fail "unknown way of closing: $HOW" ;;
esac
wait_for_exit
[ "$GAME_STATUS" = 0 ] || fail "the game ended with status $GAME_STATUS"
say "the game ended with status 0"
check_saved "$run" 2a000000
say PASS
