#!/usr/bin/env bash
# The desktop game as a player starts it: its options, a start without a
# display or a sound card, a window of its own, Alt+Enter, the remembered
# choice of window or full screen, and a window moved away from the corner.
#
#   desktop_test.sh KESTRAVO KESTRAVO_HEADLESS E2E_CHECK WORKDIR HOW [WM_DELETE_TOOL]
#   HOW: options   --help, --version, a wrong option, no display (no X server)
#        quiet     a start with no sound card prints one line, nothing else
#        window    --window, Alt+Enter both ways, the window's close button,
#                  the choice remembered, the command line over it
#        moved     the full-screen window moved by someone else keeps showing
#                  the game and takes its place back
#        wm-later  a window manager (IceWM) started after the game: the window
#                  stays borderless over the screen; Alt+F4 closes and saves
set -euo pipefail
GAME=$1 E2E_HEADLESS=$2 E2E_CHECK=$3 E2E_WORK=$4 HOW=$5 WM_DELETE=${6:-}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=lib.sh
. "$here/lib.sh"
# shellcheck source=references.sh
. "$here/references.sh"

# The game with options, in DIR, its output in DIR/game.log. The player's
# configuration directory is the test's own.
start_game_with() {
  local dir=$1
  shift
  mkdir -p "$dir"
  # One watchdog at a time: the last game's ends with it.
  if [ -n "$WATCHDOG_PID" ]; then
    kill -TERM "$WATCHDOG_PID" 2>/dev/null || true
    wait "$WATCHDOG_PID" 2>/dev/null || true
  fi
  (cd "$dir" && exec env SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$dir/audio.raw" \
    "$GAME" "$@" >"$dir/game.log" 2>&1) &
  GAME_PID=$!
  GAME_LOG="$dir/game.log"
  start_watchdog "$GAME_PID" "$XVFB_PID"
  say "started $GAME $* (pid $GAME_PID) in $dir"
}

check_choice() {
  local file="$XDG_CONFIG_HOME/kestravo/screen"
  [ "$(cat "$file" 2>/dev/null)" = "$1" ] || fail "$file holds '$(cat "$file" 2>/dev/null)', not '$1'"
  say "the choice kept is $1"
}

quit_with_escape() {
  tap_key Escape
  wait_for_exit
  [ "$GAME_STATUS" = 0 ] || fail "the game ended with status $GAME_STATUS"
}

e2e_begin
need_assets "$GAME"
export XDG_CONFIG_HOME="$E2E_WORK/config"
run="$E2E_WORK/run"
mkdir -p "$run"

case "$HOW" in
  options)
    out=$("$GAME" --help) || fail "--help ended with status $?"
    for option in --window --fullscreen --display --scale --version; do
      grep -q -- "$option" <<<"$out" || fail "--help does not list $option"
    done
    # The version of project() in CMakeLists.txt, the copyright and the licence.
    version=$("$GAME" --version) || fail "--version ended with status $?"
    [ "$(head -n 1 <<<"$version")" = "kestravo $(sed -n 's/^project(kestravo VERSION \([0-9.]*\).*/\1/p' "$here/../../CMakeLists.txt")" ] ||
      fail "--version says '$version'"
    grep -q '^Copyright (c) 2026 The KESTRAVO developers$' <<<"$version" || fail "--version names no copyright: '$version'"
    grep -q 'MIT licence' <<<"$version" || fail "--version names no licence: '$version'"
    status=0
    "$GAME" --no-such-option 2>"$run/bad.log" || status=$?
    [ "$status" = 2 ] && grep -q "no-such-option" "$run/bad.log" || fail "a wrong option gave status $status"
    # No display: the game must not run unseen on a stand-in driver, but say
    # so in one line and end with a failure status. A watchdog ends a game
    # that runs anyway.
    # (DISPLAY unset; one naming no server; unset with an empty SDL_VIDEODRIVER)
    for display in unset :999 unset-empty-driver; do
      status=0
      (
        cd "$run"
        unset WAYLAND_DISPLAY SDL_VIDEODRIVER
        case "$display" in
          unset) unset DISPLAY ;;
          unset-empty-driver) unset DISPLAY && export SDL_VIDEODRIVER= ;;
          *) export DISPLAY=$display ;;
        esac
        exec timeout -s KILL 60 "$GAME" >"$run/nodisplay.log" 2>&1
      ) || status=$?
      [ "$status" != 137 ] || fail "with DISPLAY $display the game ran without a display"
      [ "$status" != 0 ] || fail "with DISPLAY $display the game ended with status 0"
      [ "$(wc -l <"$run/nodisplay.log")" = 1 ] && grep -q "kestravo: no display" "$run/nodisplay.log" ||
        fail "with DISPLAY $display the game said: $(cat "$run/nodisplay.log")"
      say "DISPLAY $display: status $status, '$(cat "$run/nodisplay.log")'"
    done
    # A value given to an option that takes none.
    for option in --help=x --version=1 --window=1; do
      status=0
      "$GAME" "$option" >"$run/value.log" 2>&1 || status=$?
      [ "$status" = 2 ] && grep -q "takes no value" "$run/value.log" || fail "$option gave status $status: $(cat "$run/value.log")"
    done
    # A window the monitor cannot hold (1024 x 768 holds 3 times 320 x 240):
    # refused, with the largest that fits, before any window is made.
    start_xvfb
    for scale in 4 51 64; do
      status=0
      (cd "$run" && exec timeout -s KILL 60 env SDL_VIDEODRIVER=x11 "$GAME" --scale "$scale" >"$run/scale.log" 2>&1) ||
        status=$?
      [ "$status" = 1 ] && [ "$(wc -l <"$run/scale.log")" = 1 ] &&
        grep -q "kestravo: --scale $scale does not fit monitor 1 (1024 x 768): at most --scale 3" "$run/scale.log" ||
        fail "--scale $scale: status $status, '$(cat "$run/scale.log")'"
    done
    ;;

  quiet)
    REFS="$E2E_WORK/refs"
    title_references "$REFS"
    start_xvfb
    # ALSA with a device that is not there, as on a machine without a sound
    # card; no runtime directory, as for a user without a session.
    (cd "$run" && exec env -u XDG_RUNTIME_DIR SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=alsa AUDIODEV=kestravo-no-card \
      "$GAME" >"$run/game.log" 2>&1) &
    GAME_PID=$!
    GAME_LOG="$run/game.log"
    start_watchdog "$GAME_PID" "$XVFB_PID"
    wait_for_window
    wait_for_logo
    quit_with_escape
    [ "$(cat "$run/game.log")" = "kestravo: no sound device; playing without sound" ] ||
      fail "a start without sound printed: $(cat "$run/game.log")"
    say "one line: $(cat "$run/game.log")"
    ;;

  window)
    REFS="$E2E_WORK/refs"
    title_references "$REFS"
    start_xvfb
    # 1024 x 768: 80 % of it holds the picture twice over, in a 640 x 480
    # window centred on the screen, away from the corner.
    start_game_with "$run" --window
    wait_for_window
    wait_for_window_size 640x480 away
    SHOT_OF=window
    wait_for_screen "logo in the window" "$E2E_WAIT" "$REFS/logo.png"
    # Dragged elsewhere on the desktop, the window goes on showing the game.
    current_window && xdotool windowmove "$GAME_WINDOW" 100 80
    say "the window moved to (100, 80)"
    wait_for_screen "title in the moved window" "$E2E_WAIT" "$REFS/title-dim.png" "$REFS/title-lit.png"
    # Made larger by the player: the picture stays a whole multiple, centred
    # (1000 x 700 still holds it twice over, with black around it).
    current_window && xdotool windowmove "$GAME_WINDOW" 10 10 windowsize "$GAME_WINDOW" 1000 700
    wait_for_window_size 1000x700 away
    wait_for_screen "title in the larger window" "$E2E_WAIT" "$REFS/title-dim.png" "$REFS/title-lit.png"
    alt_enter
    SHOT_OF=screen
    check_window_covers_screen
    wait_for_screen "title full screen" "$E2E_WAIT" "$REFS/title-dim.png" "$REFS/title-lit.png"
    check_choice fullscreen
    alt_enter
    wait_for_window_size 640x480 away
    SHOT_OF=window
    wait_for_screen "title in the window again" "$E2E_WAIT" "$REFS/title-dim.png" "$REFS/title-lit.png"
    check_choice window
    # The window's close button: saved and ended as Escape does.
    rm -f "$run/Set.giw"
    if [ -n "$WM_DELETE" ]; then
      current_window && "$WM_DELETE" "$GAME_WINDOW"
      wait_for_exit
      [ "$GAME_STATUS" = 0 ] || fail "closed, the game ended with status $GAME_STATUS"
    else
      quit_with_escape
    fi
    check_saved "$run" 64000000

    say "started again without options: the window remembered"
    start_game_with "$run" --scale 1
    wait_for_window
    wait_for_window_size 320x240 away
    wait_for_screen "logo in the small window" "$E2E_WAIT" "$REFS/logo.png"
    quit_with_escape
    start_game_with "$run"
    wait_for_window
    wait_for_window_size 640x480 away
    quit_with_escape
    say "--fullscreen wins over the remembered window"
    start_game_with "$run" --fullscreen
    wait_for_window
    SHOT_OF=screen
    check_window_covers_screen
    quit_with_escape
    check_choice window
    ;;

  moved)
    REFS="$E2E_WORK/refs"
    title_references "$REFS"
    start_xvfb
    start_game_with "$run" --fullscreen
    wait_for_window
    wait_for_logo
    # As a window manager that places windows might: the game's window moved
    # away from the corner of the screen. The picture must go on.
    current_window && xdotool windowmove "$GAME_WINDOW" 40 30
    say "the window moved to (40, 30)"
    wait_for_screen "title after the move" "$E2E_WAIT" "$REFS/title-dim.png" "$REFS/title-lit.png"
    check_window_covers_screen
    quit_with_escape
    ;;
  wm-later)
    REFS="$E2E_WORK/refs"
    title_references "$REFS"
    start_xvfb
    start_game_with "$run" --fullscreen
    wait_for_window
    wait_for_logo
    # A window manager that frames the windows it finds: it must not leave
    # a title bar over the game or push the picture down.
    HOME="$E2E_WORK/home" icewm >"$E2E_WORK/icewm.log" 2>&1 &
    WM_PID=$!
    trap '[ -n "${WM_PID:-}" ] && kill -TERM "$WM_PID" 2>/dev/null; cleanup' EXIT
    deadline=$((SECONDS + E2E_WAIT))
    until current_window && xprop -id "$GAME_WINDOW" WM_STATE 2>/dev/null | grep -q 'window state'; do
      [ $SECONDS -lt $deadline ] || fail "the window manager did not take the game's window"
      kill -0 "$WM_PID" 2>/dev/null || fail "the window manager ended (see $E2E_WORK/icewm.log)"
      sleep 0.2
    done
    say "IceWM manages the game's window"
    check_window_covers_screen
    wait_for_screen "title under the window manager" "$E2E_WAIT" "$REFS/title-dim.png" "$REFS/title-lit.png"
    check_window_covers_screen
    # Under a window manager Alt+F4 closes the window, and so quits, saving.
    rm -f "$run/Set.giw"
    current_window && xdotool windowfocus "$GAME_WINDOW" 2>/dev/null || true
    xdotool key alt+F4
    say "Alt+F4"
    wait_for_exit
    [ "$GAME_STATUS" = 0 ] || fail "after Alt+F4 the game ended with status $GAME_STATUS"
    check_saved "$run" 64000000
    ;;
  *) fail "unknown case: $HOW" ;;
esac
say PASS
