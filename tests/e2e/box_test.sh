#!/usr/bin/env bash
# The game window with an error box up (kestravo-e2e-box): the box must be
# readable without Japanese fonts (its English line), a close from outside
# (SIGTERM, the window closed) must take the box down and reach the game,
# and after SIGKILL of the game no process of the box may be left.
#
#   box_test.sh BOX_TOOL KESTRAVO_HEADLESS E2E_CHECK WORKDIR HOW
#   HOW: sigterm, windowclose or sigkill
set -euo pipefail
BOX=$1 E2E_HEADLESS=$2 E2E_CHECK=$3 E2E_WORK=$4 HOW=$5
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=lib.sh
. "$here/lib.sh"

# Every process below `pid`, children first seen first.
descendants() {
  local child
  for child in $(pgrep -P "$1" || true); do
    echo "$child"
    descendants "$child"
  done
}

# The kernel ends the box processes once the game has gone.
wait_for_no_boxes() {
  local pid deadline=$((SECONDS + 10))
  for pid in $boxes; do
    while kill -0 "$pid" 2>/dev/null; do
      [ $SECONDS -lt $deadline ] || fail "box process $pid outlived the game: $(ps -o pid,ppid,args -p "$pid" | tail -n 1)"
      sleep 0.1
    done
  done
}

e2e_begin
start_xvfb
run="$E2E_WORK/run"
start_game "$BOX" "$run"
wait_for_window 20
deadline=$((SECONDS + 20))
until xwininfo -root -children 2>/dev/null | grep -q '"エラー発生'; do
  [ $SECONDS -lt $deadline ] || fail "no box appeared"
  kill -0 "$GAME_PID" 2>/dev/null || fail "the program ended before its box appeared"
  sleep 0.2
done
say "the box is up"
xwininfo -root -children | grep -q '"エラー発生 (Error)"' || fail "the box's title has no English"
boxes=$(descendants "$GAME_PID")
[ -n "$boxes" ] || fail "the box has no process of its own"
# What a player sees; kept beside the logs.
xwd -root -silent | convert xwd:- "$E2E_WORK/box.png" 2>/dev/null || true

case "$HOW" in
  sigterm)
    say "SIGTERM to the game"
    kill -TERM "$GAME_PID"
    ;;
  windowclose)
    current_window || fail "the game has no window"
    say "xdotool windowclose $GAME_WINDOW"
    xdotool windowclose "$GAME_WINDOW"
    ;;
  sigkill)
    say "SIGKILL to the game"
    kill -KILL "$GAME_PID"
    ;;
  *) fail "unknown way of closing: $HOW" ;;
esac

if [ "$HOW" = sigkill ]; then
  wait "$GAME_PID" 2>/dev/null || true
  GAME_PID=
  wait_for_no_boxes
  say "no process of the box is left"
else
  wait_for_exit 10
  [ "$GAME_STATUS" = 0 ] || fail "the game ended with status $GAME_STATUS"
  grep -qx "box gone" "$run/game.log" || fail "the box was not taken down"
  grep -qx "close" "$run/game.log" || fail "the close did not reach the game"
  wait_for_no_boxes
  say "the box went, the close reached the game, status 0"
fi
say PASS
