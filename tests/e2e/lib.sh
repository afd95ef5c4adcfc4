# Shared pieces of the end-to-end tests: a private X server, the real game in
# it, screenshots compared with the headless runner's frames, and clean-up of
# everything started here. Sourced by the test scripts; they set E2E_CHECK,
# E2E_HEADLESS and E2E_WORK first.
#
# No window manager runs on the X server, so nothing hands the focus over:
# the test gives it to the game's window before each key, and sends the keys
# with XTEST (xdotool keydown/keyup without --window), as a real keyboard
# would send them.

E2E_SCREEN_SIZE=${E2E_SCREEN_SIZE:-1024x768}
# The longest any one wait for a state may take (seconds). The waits end as
# soon as the state is there; this only bounds a run that went wrong, and is
# generous so that a loaded machine makes a test slower, never red.
E2E_WAIT=${E2E_WAIT:-120}
XVFB_PID=
GAME_PID=
GAME_WINDOW=
WATCHDOG_PID=

say() { printf '[%s] %s\n' "$(date +%T)" "$*"; }
fail() {
  say "FAIL: $*"
  report_game
  E2E_FAILED=1
  exit 1
}

# GAME_LOG: the standard output and error of the game started last.
GAME_LOG=
# On a failure, how the game stands: still running, or its exit status or the
# signal that ended it; and everything it wrote.
report_game() {
  if [ -n "$GAME_PID" ]; then
    if kill -0 "$GAME_PID" 2>/dev/null; then
      say "the game (pid $GAME_PID) is still running"
    else
      local status=0
      wait "$GAME_PID" 2>/dev/null || status=$?
      if [ "$status" -gt 128 ] && [ "$status" -lt 160 ]; then
        say "the game (pid $GAME_PID) was ended by signal $((status - 128)) (SIG$(kill -l $((status - 128))))"
      else
        say "the game (pid $GAME_PID) ended with exit status $status"
      fi
    fi
  fi
  if [ -n "$GAME_LOG" ] && [ -f "$GAME_LOG" ]; then
    say "the game's output ($GAME_LOG, $(wc -l <"$GAME_LOG") lines):"
    sed 's/^/  | /' "$GAME_LOG"
  fi
  return 0
}

# Everything this test started, by process id, whatever way it ends.
cleanup() {
  local status=$?
  [ -n "$GAME_PID" ] && kill -0 "$GAME_PID" 2>/dev/null && kill -KILL "$GAME_PID" 2>/dev/null
  [ -n "$XVFB_PID" ] && kill -0 "$XVFB_PID" 2>/dev/null && kill -TERM "$XVFB_PID" 2>/dev/null
  [ -n "$WATCHDOG_PID" ] && kill -TERM "$WATCHDOG_PID" 2>/dev/null
  wait 2>/dev/null
  if [ "$status" -eq 0 ] && [ -z "${E2E_FAILED:-}" ]; then
    # A pass keeps only the logs and the reference frames.
    rm -rf "$E2E_WORK/shots"
    find "$E2E_WORK" \( -name '*.raw' -o -name '*.wav' -o -name '*.deb' \) -delete 2>/dev/null || true
  else
    say "screenshots and logs kept in $E2E_WORK"
  fi
  exit "$status"
}

# Starts the trap and a watchdog that ends the X server and the game even if
# this script is killed outright (a test runner's time-out).
e2e_begin() {
  rm -rf "$E2E_WORK"
  mkdir -p "$E2E_WORK/shots"
  trap cleanup EXIT
  trap 'exit 130' INT TERM
  set -o errtrace
  trap '[ -n "${E2E_FAILED:-}" ] || { say "FAIL: line $LINENO: $BASH_COMMAND"; report_game; }; E2E_FAILED=1' ERR
}

# The game's pictures, sounds and music beside the program.
need_assets() {
  local dir
  dir=$(dirname "$(readlink -f "$1")")
  for assets in Bmp Wav Midi; do
    [ -d "$dir/$assets" ] || fail "no $assets/ beside $1"
  done
}

start_watchdog() {
  local me=$$
  # One watchdog at a time: the last game's ends with it (the clean-up waits
  # for every child, and a watchdog lives as long as this script).
  if [ -n "$WATCHDOG_PID" ]; then
    kill -TERM "$WATCHDOG_PID" 2>/dev/null || true
    wait "$WATCHDOG_PID" 2>/dev/null || true
  fi
  (
    trap '' INT
    while kill -0 "$me" 2>/dev/null; do sleep 1; done
    for pid in "$@"; do kill -KILL "$pid" 2>/dev/null; done
  ) </dev/null >/dev/null 2>&1 &
  WATCHDOG_PID=$!
}

# A private X server on a display number it picks itself.
start_xvfb() {
  local fifo="$E2E_WORK/displayfd"
  rm -f "$fifo" && mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 "${E2E_SCREEN_SIZE}x24" -nolisten tcp -noreset \
    3>"$fifo" >"$E2E_WORK/xvfb.log" 2>&1 &
  XVFB_PID=$!
  local number
  if ! read -r -t "$E2E_WAIT" number <"$fifo"; then
    fail "Xvfb did not start (see $E2E_WORK/xvfb.log)"
  fi
  rm -f "$fifo"
  export DISPLAY=":$number"
  say "Xvfb on $DISPLAY (${E2E_SCREEN_SIZE})"
}

# What a test adds to the game's environment alone (NAME=VALUE words), not to
# the tools this script runs.
GAME_ENV=()

# start_game EXE DIR [OPTION...]: starts a game executable in DIR (its
# current directory: Set.giw lives there) with the options given, SDL's X11
# video and its disk audio writing DIR/audio.raw. The player's configuration
# (a remembered window) is the test's own: full screen.
start_game() {
  local exe=$1 dir=$2
  shift 2
  mkdir -p "$dir"
  (cd "$dir" && exec env SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$dir/audio.raw" \
    XDG_CONFIG_HOME="$E2E_WORK/config" "${GAME_ENV[@]}" \
    "$exe" "$@" >"$dir/game.log" 2>&1) &
  GAME_PID=$!
  GAME_LOG="$dir/game.log"
  start_watchdog "$GAME_PID" "$XVFB_PID"
  say "started $exe (pid $GAME_PID) in $dir"
}

# The game's visible window, looked up afresh: the display may replace the
# window it first opened when it takes the screen.
current_window() {
  local id
  id=$(xdotool search --onlyvisible --pid "$GAME_PID" 2>/dev/null | tail -n 1 || true)
  if [ -z "$id" ]; then
    id=$(xdotool search --onlyvisible --name "^KESTRAVO$" 2>/dev/null | tail -n 1 || true)
  fi
  GAME_WINDOW=$id
  [ -n "$id" ]
}

# Waits until the game's window is mapped.
wait_for_window() {
  local deadline=$((SECONDS + ${1:-$E2E_WAIT}))
  while [ $SECONDS -lt $deadline ]; do
    kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended before its window appeared"
    if current_window; then
      say "window $GAME_WINDOW is up"
      return 0
    fi
    sleep 0.2
  done
  fail "no game window within ${1:-$E2E_WAIT} s"
}

# The window must cover the whole screen. Asked again until it does: the
# display may still be replacing the window it first opened.
check_window_covers_screen() {
  wait_for_window_size "$(xdotool getdisplaygeometry | tr ' ' x)" corner
}

# Sends a key with XTEST to whatever has the focus, held for a moment so that
# a game that samples its keyboard once a frame sees it down.
tap_key() {
  # Without a window manager nothing hands the focus over: give it to the
  # game's window, as clicking on it would.
  current_window && xdotool windowfocus "$GAME_WINDOW" 2>/dev/null || true
  xdotool keydown "$1" && sleep "${2:-0.15}" && xdotool keyup "$1"
}

SHOT_COUNT=0
SHOT=
# Dumps the X screen into SHOT, a new file named after NAME.
# Screenshots of the whole X screen, or of the game's window alone while
# SHOT_OF=window.
SHOT_OF=screen
screenshot() {
  SHOT_COUNT=$((SHOT_COUNT + 1))
  SHOT="$E2E_WORK/shots/$(printf '%03d' "$SHOT_COUNT")-$1.xwd"
  if [ "$SHOT_OF" = window ]; then
    current_window && xwd -id "$GAME_WINDOW" -silent >"$SHOT" 2>/dev/null
  else
    xwd -root -silent >"$SHOT" 2>/dev/null
  fi
}

# wait_for_window_size WxH [away|corner]: waits for the game's window to be
# W x H; with "away", also at a place other than the corner (where a window
# the game centred on the screen is not); with "corner", at the corner.
wait_for_window_size() {
  local want=$1 where=${2:-} deadline=$((SECONDS + E2E_WAIT)) WIDTH= HEIGHT= X= Y= geometry
  while :; do
    if current_window && geometry=$(xdotool getwindowgeometry --shell "$GAME_WINDOW" 2>/dev/null); then
      eval "$geometry"
      if [ "${WIDTH}x${HEIGHT}" = "$want" ] && case $where in
           away) [ "$X $Y" != "0 0" ] ;;
           corner) [ "$X $Y" = "0 0" ] ;;
         esac; then
        say "a $want window at ($X, $Y)"
        return 0
      fi
    fi
    [ $SECONDS -lt $deadline ] || break
    sleep 0.2
  done
  local place=
  case $where in
    away) place=" away from the corner" ;;
    corner) place=" at the corner" ;;
  esac
  fail "the window is ${WIDTH:-?}x${HEIGHT:-?} at (${X:-?}, ${Y:-?}), not a $want window$place"
}

# Alt+Enter to the game's window.
alt_enter() {
  current_window && xdotool windowfocus "$GAME_WINDOW" 2>/dev/null || true
  xdotool keydown Alt_L keydown Return && sleep 0.15 && xdotool keyup Return keyup Alt_L
  say "Alt+Enter"
}

# wait_for_screen NAME TIMEOUT FRAME... : takes screenshots until one shows
# one of the frames (scaled and centred, black around it), leaving out the
# rectangles of IGNORE ("X,Y,W,H ...", in the frames' pixels). The index of
# the frame that matched goes to WORK/matched; with KEEP=1 the screenshot
# that matched stays as MATCHED_SHOT. On time-out, keeps the last screenshot
# as NAME-last.png with NAME-diff.png beside it (and as LAST_SHOT) and fails,
# or with SOFT=1 returns 1.
wait_for_screen() {
  local name=$1 timeout=$2
  shift 2
  local slug deadline=$((SECONDS + timeout)) last= result rect
  local options=()
  for rect in ${IGNORE:-}; do options+=(--ignore "$rect"); done
  slug=${name// /-}
  while [ $SECONDS -lt $deadline ]; do
    kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended while waiting for the $name"
    if ! screenshot "$slug"; then
      sleep 0.2
      continue
    fi
    if result=$("$E2E_CHECK" match "$SHOT" "$@" "${options[@]}"); then
      rm -f "$last"
      if [ "${KEEP:-}" = 1 ]; then MATCHED_SHOT=$SHOT; else rm -f "$SHOT"; fi
      say "the screen shows the $name"
      printf '%s\n' "$result" >"$E2E_WORK/matched"
      return 0
    fi
    rm -f "$last"
    last=$SHOT
    sleep 0.1
  done
  LAST_SHOT=$last
  if [ -n "$last" ]; then
    "$E2E_CHECK" match "$last" "$@" "${options[@]}" --png "$E2E_WORK/$slug-last.png" \
      --diff "$E2E_WORK/$slug-diff.png" || true
  fi
  [ "${SOFT:-}" = 1 ] && return 1
  fail "the $name did not appear within $timeout s (last screen: $E2E_WORK/$slug-last.png)"
}

# Waits for the game to end by itself; sets GAME_STATUS to its exit status.
wait_for_exit() {
  local deadline=$((SECONDS + ${1:-$E2E_WAIT}))
  while kill -0 "$GAME_PID" 2>/dev/null; do
    [ $SECONDS -lt $deadline ] || fail "the game did not end within ${1:-$E2E_WAIT} s"
    sleep 0.1
  done
  GAME_STATUS=0
  wait "$GAME_PID" || GAME_STATUS=$?
  GAME_PID=
}

# The settings file must hold exactly four bytes, the high score.
check_saved() {
  local file="$1/Set.giw" expect=$2
  [ -f "$file" ] || fail "no Set.giw in $1"
  local size
  size=$(stat -c %s "$file")
  [ "$size" = 4 ] || fail "Set.giw holds $size bytes, not 4"
  local hex
  hex=$(od -An -tx1 "$file" | tr -d ' \n')
  [ -z "$expect" ] || [ "$hex" = "$expect" ] || fail "Set.giw holds $hex, expected $expect"
  say "Set.giw holds the high score ($hex)"
}

# --- Reference frames from the headless runner -------------------------------

# trace_pass FILE WHAT: the first pass whose frame shows WHAT, from a trace of
# the headless runner. A pass draws the state that the previous pass left
# (the record before it), so each condition looks at the previous record.
#   logo-hold      the logo at full brightness
#   title-dim      the title with the start picture half-translucent
#   title-lit      the title with the start picture opaque
#   wait-start     the gallery waiting for the press that raises the gun
#   shooting       the gallery's shooting phase, before any shot
#   tally-N        the tally with N targets' points shown
trace_pass() {
  awk -v what="$2" '
    function f(name,   m) {
      if (match($0, "\"" name "\":-?[0-9.e+-]+")) return substr($0, RSTART + length(name) + 3, RLENGTH - length(name) - 3) + 0
      return -1
    }
    /"event"/ { next }
    {
      pass = f("pass")
      if (have) {
        if (what == "logo-hold" && scene == 0 && ls == 2 && lc > 1.0) found = 1
        if (what == "title-dim" && scene == 1 && ts == 0 && sv == 0) found = 1
        if (what == "title-lit" && scene == 1 && ts == 0 && sv == 1) found = 1
        if (what == "wait-start" && scene == 2 && gs == 2) found = 1
        if (what == "shooting" && scene == 2 && gs == 5) found = 1
        if (what ~ /^tally-/ && scene == 2 && gs == 7 && rc == substr(what, 7) + 0) found = 1
        if (found) { print pass; exit }
      }
      have = 1; scene = f("scene"); ls = f("LogoState"); lc = f("LogoClock"); ts = f("TitleState")
      sv = f("StartVisible"); gs = f("GalleryState"); rc = f("RevealCount")
    }
  ' "$1"
}

# Runs the headless game on a script; fails on a bad exit status.
# HEADLESS_SETTINGS: the bytes (hex) of a Set.giw to start from; none when empty.
HEADLESS_SETTINGS=
run_headless() {
  local dir=$1 script=$2
  shift 2
  mkdir -p "$dir"
  rm -f "$dir/Set.giw"
  [ -z "$HEADLESS_SETTINGS" ] || printf '%s' "$HEADLESS_SETTINGS" | xxd -r -p >"$dir/Set.giw"
  (cd "$dir" && "$E2E_HEADLESS" "$script" "$@") >"$dir/headless.log" 2>&1 ||
    fail "kestravo-headless failed on $script (see $dir/headless.log)"
}
