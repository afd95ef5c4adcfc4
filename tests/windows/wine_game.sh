# Shared pieces of the tests of kestravo.exe under Wine, on top of the
# end-to-end tests' lib.sh (a private X server, screenshots compared with the
# headless runner's frames). Sourced after lib.sh; the test sets WINE_RUN
# (wine_run.sh) and WINE_PREFIX first.

# The Wine server of the test's own prefix, and everything it runs, end with
# the test: the server outlives its last program by a few seconds otherwise.
wine_cleanup() {
  WINEPREFIX=$WINE_PREFIX wineserver -k >/dev/null 2>&1 || true
}

# start_wine_game EXE DIR [OPTION...]: the game under Wine on the test's X
# server, in DIR (its current directory, where Set.giw lives); its output
# goes to WINE_GAME_LOG (default DIR/game.log). The machine has no sound
# device; with WITH_AUDIO=1 it has one for the game: ALSA's default output,
# which Wine's sound driver uses, writes what it plays to DIR/audio.raw.
start_wine_game() {
  local exe=$1 dir=$2 home=$HOME
  shift 2
  mkdir -p "$dir"
  # One watchdog at a time: the last game's ends with it.
  if [ -n "${WATCHDOG_PID:-}" ]; then
    kill -TERM "$WATCHDOG_PID" 2>/dev/null || true
    wait "$WATCHDOG_PID" 2>/dev/null || true
  fi
  if [ "${WITH_AUDIO:-}" = 1 ]; then
    home="$dir/home"
    mkdir -p "$home"
    printf 'pcm.!default {\n  type file\n  slave.pcm "null"\n  file "%s"\n  format "raw"\n}\n' \
      "$dir/audio.raw" >"$home/.asoundrc"
  fi
  (cd "$dir" && HOME=$home exec "$WINE_RUN" "$WINE_PREFIX" "$exe" "$@" >"${WINE_GAME_LOG:-$dir/game.log}" 2>&1) &
  GAME_PID=$!
  GAME_LOG=${WINE_GAME_LOG:-$dir/game.log}
  start_watchdog "$GAME_PID" "$XVFB_PID"
  say "started $exe $* under Wine (pid $GAME_PID) in $dir"
}

# The Wine prefix is made before the X server starts, so that its first
# start-up (which takes a while) is not counted against the game's. Its Wine
# server must be gone before the game starts: a server started without a
# display would keep the game from opening its window.
make_wine_prefix() {
  "$WINE_RUN" "$WINE_PREFIX" cmd /c exit 0 </dev/null >/dev/null 2>&1 || true
  WINEPREFIX=$WINE_PREFIX wineserver -w
}

# heard FILE: true when the sound output written to FILE holds anything but
# silence.
heard() {
  [ -s "$1" ] && [ "$(tr -d '\000' <"$1" | head -c 1 | wc -c)" = 1 ]
}
