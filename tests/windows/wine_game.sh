# Shared pieces of the tests of kestravo.exe under Wine, on top of the
# end-to-end tests' lib.sh (a private X server, screenshots compared with the
# headless runner's frames). Sourced after lib.sh; the test sets WINE_RUN
# (wine_run.sh) and WINE_PREFIX first.

# The Wine server of the test's own prefix, and everything it runs, end with
# the test: the server outlives its last program by a few seconds otherwise.
wine_cleanup() {
  WINEPREFIX=$WINE_PREFIX wineserver -k >/dev/null 2>&1 || true
}

# start_wine_game EXE DIR: the game under Wine on the test's X server, in
# DIR (its current directory, where Set.giw lives).
start_wine_game() {
  local exe=$1 dir=$2
  mkdir -p "$dir"
  (cd "$dir" && exec "$WINE_RUN" "$WINE_PREFIX" "$exe" >"$dir/game.log" 2>&1) &
  GAME_PID=$!
  start_watchdog "$GAME_PID" "$XVFB_PID"
  say "started $exe under Wine (pid $GAME_PID) in $dir"
}

# The Wine prefix is made before the X server starts, so that its first
# start-up (which takes a while) is not counted against the game's. Its Wine
# server must be gone before the game starts: a server started without a
# display would keep the game from opening its window.
make_wine_prefix() {
  "$WINE_RUN" "$WINE_PREFIX" cmd /c exit 0 </dev/null >/dev/null 2>&1 || true
  WINEPREFIX=$WINE_PREFIX wineserver -w
}
