#!/usr/bin/env bash
# The real game closed from outside while it runs: the window destroyed
# (xdotool windowclose), a window manager's close request (WM_DELETE_WINDOW)
# SIGTERM (a session logging out) or SIGHUP (its terminal closed). Each must end the game with status 0
# and save the high score as Escape does.
#
#   close_test.sh KESTRAVO KESTRAVO_HEADLESS E2E_CHECK WORKDIR HOW [WM_DELETE_TOOL]
#   HOW: windowclose, wm-delete, sigterm or sighup
set -euo pipefail
GAME=$1 E2E_HEADLESS=$2 E2E_CHECK=$3 E2E_WORK=$4 HOW=$5 WM_DELETE=${6:-}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=lib.sh
. "$here/lib.sh"
# shellcheck source=references.sh
. "$here/references.sh"

e2e_begin
need_assets "$GAME"
REFS="$E2E_WORK/refs"
title_references "$REFS" 2a000000  # the title shows the high score below
start_xvfb
run="$E2E_WORK/run"
# A high score from an earlier run: closing must write it back unchanged.
mkdir -p "$run"
printf '\x2a\x00\x00\x00' >"$run/Set.giw"
start_game "$GAME" "$run"
wait_for_window
# The window is up before sound and music are: loading a large soundfont can
# take seconds. The settings are read once they are, just before the first
# frame, so the logo on the screen says the high score is in memory.
wait_for_logo
kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended by itself"
# The settings file must be written again.
rm -f "$run/Set.giw"

current_window || fail "the game has no window"
case "$HOW" in
  windowclose)
    say "xdotool windowclose"
    xdotool windowclose "$GAME_WINDOW"
    ;;
  wm-delete)
    say "WM_DELETE_WINDOW to the window"
    "$WM_DELETE" "$GAME_WINDOW"
    ;;
  sigterm)
    say "SIGTERM to the game"
    kill -TERM "$GAME_PID"
    ;;
  sighup)
    say "SIGHUP to the game"
    kill -HUP "$GAME_PID"
    ;;
  *) fail "unknown way of closing: $HOW" ;;
esac
wait_for_exit
[ "$GAME_STATUS" = 0 ] || fail "the game ended with status $GAME_STATUS"
say "the game ended with status 0"
check_saved "$run" 2a000000
say PASS
