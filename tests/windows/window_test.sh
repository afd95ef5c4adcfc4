#!/usr/bin/env bash
# kestravo.exe's options under Wine: --version and a wrong option answer on
# the output they were started with; a monitor that is not there ends the
# start; --scale 2 plays in a 640 x 480 window showing the headless frames
# scaled twice; Alt+Enter takes it full screen and the choice is kept in
# %LOCALAPPDATA%\KESTRAVO\screen, which the next start without options
# follows (again in a window, after a second Alt+Enter).
#
#   window_test.sh KESTRAVO.EXE WINE_RUN WINE_PREFIX KESTRAVO_HEADLESS E2E_CHECK WORKDIR
set -euo pipefail
GAME=$1 WINE_RUN=$2 WINE_PREFIX=$3 E2E_HEADLESS=$4 E2E_CHECK=$5 E2E_WORK=$6
e2e=$(cd "$(dirname "$0")/../e2e" && pwd)
# shellcheck source=../e2e/lib.sh
. "$e2e/lib.sh"
# shellcheck source=../e2e/references.sh
. "$e2e/references.sh"
# shellcheck source=wine_game.sh
. "$(dirname "$0")/wine_game.sh"

check_choice() {
  local file
  file=$(find "$WINE_PREFIX/drive_c/users" -path '*/AppData/Local/KESTRAVO/screen' | head -n 1)
  [ -n "$file" ] || fail "no AppData\\Local\\KESTRAVO\\screen"
  [ "$(tr -d '\r' <"$file")" = "$1" ] || fail "$file holds '$(cat "$file")', not '$1'"
  say "the choice kept is $1"
}

quit_with_escape() {
  tap_key Escape
  wait_for_exit
  [ "$GAME_STATUS" = 0 ] || fail "the game ended with status $GAME_STATUS"
}

e2e_begin
# The frames go through the Direct3D 11 swap chain; the game says so on its standard error.
export KESTRAVO_PRESENT=flip
trap 'status=$?; wine_cleanup; (exit $status); cleanup' EXIT
need_assets "$GAME"
REFS="$E2E_WORK/refs"
title_references "$REFS"
make_wine_prefix
run="$E2E_WORK/run"
mkdir -p "$run"

out=$("$WINE_RUN" "$WINE_PREFIX" "$GAME" --version) || fail "--version ended with status $?"
[[ "$out" == "kestravo "* ]] || fail "--version said '$out'"
say "--version: $out"
status=0
"$WINE_RUN" "$WINE_PREFIX" "$GAME" --scale 0 >/dev/null 2>"$run/error.log" || status=$?
[ "$status" = 2 ] && grep -q -- "--scale" "$run/error.log" || fail "--scale 0: status $status, '$(cat "$run/error.log")'"
say "--scale 0: status 2, $(head -n 1 "$run/error.log")"
WINEPREFIX=$WINE_PREFIX wineserver -w

start_xvfb
status=0
"$WINE_RUN" "$WINE_PREFIX" "$GAME" --display 9 >/dev/null 2>"$run/error.log" || status=$?
[ "$status" = 1 ] && grep -q "no monitor 9" "$run/error.log" || fail "--display 9: status $status, '$(cat "$run/error.log")'"
say "--display 9: status 1, $(cat "$run/error.log")"

start_wine_game "$GAME" "$run" --scale 2
wait_for_window
wait_for_window_size 640x480
# No window manager hands a framed window the focus: given, as a click would.
xdotool windowfocus "$GAME_WINDOW"
SHOT_OF=window
wait_for_screen "logo in the window" "$E2E_WAIT" "$REFS/logo.png" "$REFS/title-dim.png" "$REFS/title-lit.png"
grep -q "frames shown through a Direct3D 11 flip-model swap chain" "$GAME_LOG" ||
  fail "the frames are not shown through the Direct3D 11 swap chain (see $GAME_LOG)"
say "frames shown through a Direct3D 11 flip-model swap chain"
alt_enter
SHOT_OF=screen
check_window_covers_screen
wait_for_screen "title full screen" "$E2E_WAIT" "$REFS/title-dim.png" "$REFS/title-lit.png"
check_choice fullscreen
alt_enter
wait_for_window_size 640x480
SHOT_OF=window
wait_for_screen "title in the window again" "$E2E_WAIT" "$REFS/title-dim.png" "$REFS/title-lit.png"
check_choice window
quit_with_escape

say "started again without options: the window remembered"
start_wine_game "$GAME" "$run"
wait_for_window
# 1024 x 768: 80 % of it holds the picture twice over.
wait_for_window_size 640x480
quit_with_escape
say PASS
