#!/usr/bin/env bash
# The real game played with a game controller: a virtual one (SDL's virtual
# joystick, plugged in by a preloaded test library while the game runs).
# Its B button skips the logo and starts a game, as Z does.
#
#   controller_test.sh KESTRAVO KESTRAVO_HEADLESS E2E_CHECK WORKDIR VIRTUAL_PAD_LIBRARY
set -euo pipefail
GAME=$1 E2E_HEADLESS=$2 E2E_CHECK=$3 E2E_WORK=$4 PAD_LIBRARY=$5
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=lib.sh
. "$here/lib.sh"
# shellcheck source=references.sh
. "$here/references.sh"

e2e_begin
need_assets "$GAME"
REFS="$E2E_WORK/refs"
say "making the reference frames with the headless runner"
title_references "$REFS"
game_references

start_xvfb
run="$E2E_WORK/run"
mkdir -p "$run"
pad="$E2E_WORK/pad.fifo"
mkfifo "$pad"
GAME_ENV=(LD_PRELOAD="$PAD_LIBRARY" KESTRAVO_E2E_PAD="$pad")
start_game "$GAME" "$run"
wait_for_window
# Held open for the whole test, so that each command is one write.
exec 4<>"$pad"

# Without a window manager nothing gives the window the focus, and SDL
# passes on a controller's input only to a program that has it.
press_b() {
  current_window && xdotool windowfocus "$GAME_WINDOW" 2>/dev/null || true
  printf 'down 1\n' >&4
  sleep 0.15
  printf 'up 1\n' >&4
}

wait_for_logo
say "a controller is plugged in"
printf 'attach\n' >&4
say "B on the logo"
press_b
wait_for_screen "title" "$E2E_WAIT" "$REFS/title-dim.png" "$REFS/title-lit.png"
say "B on the title"
press_b
wait_for_screen "gallery waiting for the gun" "$E2E_WAIT" "$REFS/wait-start.png"
grep -q 'virtual pad: attach -> device [0-9]' "$run/game.log" || fail "the controller was not attached (see $run/game.log)"

say "Escape quits"
tap_key Escape
wait_for_exit
[ "$GAME_STATUS" = 0 ] || fail "the game ended with status $GAME_STATUS"
check_saved "$run" ""
say PASS
