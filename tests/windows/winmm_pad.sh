# The stand-in winmm pad of kestravo-winmm-pad.exe (winmm_pad/winmm_pad.cpp),
# moved by the test, and the game's own trace (--trace), read as it is
# written, to wait for what the pad did. Sourced after lib.sh; the test sets
# PAD_DIR (the game's current directory) and PAD_TRACE first.

# pad X Y BUTTONS HAT: the pad from the game's next poll on (axes 0..255 with
# 128 at rest, the driver's button bits, the hat in hundredths of a degree or
# 65535 when centred). The file is replaced whole, never read half-written.
pad() {
  printf '%s %s %s %s\n' "$@" >"$PAD_DIR/pad-state.new" && mv -f "$PAD_DIR/pad-state.new" "$PAD_DIR/pad-state.txt"
}
PAD_REST="128 128 0 65535"
PAD_CROSS=2   # button 2: Cross, at the bottom
PAD_CIRCLE=4  # button 3: Circle, on the right
PAD_HAT_RIGHT=9000

# The awk function f(NAME): a number field of the record, -1 when it has none.
PAD_AWK_FIELD='function f(name) {
  if (match($0, "\"" name "\":-?[0-9.e+-]+")) return substr($0, RSTART + length(name) + 3, RLENGTH - length(name) - 3) + 0
  return -1
}'

# The last whole pass record of the trace.
last_record() {
  tail -n 8 "$PAD_TRACE" 2>/dev/null | grep -v '"event"' | grep '}$' | tail -n 1 || true
}

# wait_for_record WHAT CONDITION [GIVE_UP]: waits until the game's last pass
# record meets CONDITION, an awk expression over f(NAME); RECORD is that
# record then. With GIVE_UP (another expression), returns 1 as soon as the
# record meets that instead.
RECORD=
wait_for_record() {
  local what=$1 condition=$2 give_up=${3:-0} deadline=$((SECONDS + E2E_WAIT)) verdict
  while :; do
    RECORD=$(last_record)
    if [ -n "$RECORD" ]; then
      verdict=$(awk "$PAD_AWK_FIELD"' { if ('"$condition"') print "met"; else if ('"$give_up"') print "gone" }' <<<"$RECORD")
      [ "$verdict" = met ] && return 0
      [ "$verdict" = gone ] && return 1
    fi
    kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended while waiting for $what"
    [ $SECONDS -lt $deadline ] || fail "waited $E2E_WAIT s in vain for $what (last record: $RECORD)"
    sleep 0.02
  done
}

# record_field NAME: the field NAME of RECORD.
record_field() {
  awk "$PAD_AWK_FIELD"' { print f("'"$1"'") }' <<<"$RECORD"
}

# press_pad BUTTONS WHAT CONDITION: holds the buttons until the game shows
# CONDITION, then lets go. The game sees a press only where a read before
# found the button up, and a scene that ignores the pad reads nothing: the
# pad rests for a few passes of the scene that waits for the press first.
press_pad() {
  pad $PAD_REST
  local from
  RECORD=$(last_record)
  from=$(record_field pass)
  wait_for_record "five passes with the pad at rest" "f(\"pass\") >= $from + 5"
  pad 128 128 "$1" 65535
  wait_for_record "$2" "$3"
  pad $PAD_REST
}

# cursor_steady FROM TO X: 0 when every shooting pass from FROM to TO kept
# the cross-hair at X, 1 when it moved, 2 when the shooting ended first.
cursor_steady() {
  awk -v from="$1" -v to="$2" -v x="$3" "$PAD_AWK_FIELD"'
    /"event"/ { next }
    f("pass") >= from && f("pass") <= to {
      if (f("GalleryState") != 5) exit 2
      if (f("CursorX") != x) exit 1
    }
  ' "$PAD_TRACE"
}

# aim_with_pad: within one shooting phase, with the pad resting at 0x80 the
# cross-hair stays put; the stick pushed fully left moves it left; the hat
# moves it right; Circle fires. 1 when the phase ended before all was seen.
aim_with_pad() {
  local shooting='f("GalleryState") == 5' ended='f("GalleryState") != 5'
  wait_for_record "the shooting phase" "$shooting"
  local from x
  from=$(record_field pass) x=$(record_field CursorX)
  wait_for_record "30 passes of shooting" "f(\"pass\") >= $from + 30" "$ended" || return 1
  local steady=0
  cursor_steady "$from" $((from + 30)) "$x" || steady=$?
  [ $steady != 2 ] || return 1
  [ $steady = 0 ] || fail "the cross-hair moved from $x with the pad at rest (passes $from to $((from + 30)))"
  say "the pad at rest (0x80): the cross-hair stayed at $x for 30 passes"

  pad 0 128 0 65535
  wait_for_record "the cross-hair moving left" "f(\"CursorX\") <= $x - 30" "$ended" || return 1
  say "the stick fully left: the cross-hair moved left to $(record_field CursorX)"
  x=$(record_field CursorX)
  pad 128 128 0 $PAD_HAT_RIGHT
  wait_for_record "the cross-hair moving right" "f(\"CursorX\") >= $x + 15" "$ended" || return 1
  say "the hat right: the cross-hair moved right to $(record_field CursorX)"

  pad 128 128 $PAD_CIRCLE 65535
  wait_for_record "a shot" 'f("ShotsLeft") == 5' "$ended" || return 1
  pad $PAD_REST
  say "Circle fired: 5 shots left"
}
