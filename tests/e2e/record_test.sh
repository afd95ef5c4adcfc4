#!/usr/bin/env bash
# A whole game of the real program, recorded, then replayed: kestravo plays
# under Xvfb with real keys and a virtual controller from the logo through
# five rounds to the final score, with --record and --trace. The headless
# runner's replay of the recording must give the real game's own trace,
# record for record, and frames equal to screenshots of the real window;
# kestravo --play must show the recorded game up to its final score and
# leave the high score alone.
#
#   record_test.sh KESTRAVO KESTRAVO_HEADLESS E2E_CHECK WORKDIR VIRTUAL_PAD_LIBRARY
set -euo pipefail
GAME=$1 E2E_HEADLESS=$2 E2E_CHECK=$3 E2E_WORK=$4 PAD_LIBRARY=$5
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=lib.sh
. "$here/lib.sh"

e2e_begin
need_assets "$GAME"
start_xvfb
run="$E2E_WORK/run"
mkdir -p "$run"
trace="$run/game.trace"
pad="$E2E_WORK/pad.fifo"
mkfifo "$pad"
GAME_ENV=(LD_PRELOAD="$PAD_LIBRARY" KESTRAVO_E2E_PAD="$pad")
start_game "$GAME" "$run" --record game.kreplay --trace game.trace
wait_for_window
exec 4<>"$pad"

# wait_for_pass REGEX [LATEST]: waits until the real game's trace has a pass
# record matching REGEX (with LATEST=1, its latest record does); its pass
# number goes to PASS.
wait_for_pass() {
  local deadline=$((SECONDS + E2E_WAIT)) line last=${2:-}
  while [ $SECONDS -lt $deadline ]; do
    kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended while waiting for $1"
    if line=$(grep -v '"event"' "$trace" 2>/dev/null | { if [ -n "$last" ]; then tail -n 1; else cat; fi; } |
      grep -E "$1" | tail -n 1) && [ -n "$line" ]; then
      PASS=$(sed -n 's/^{"pass":\([0-9]*\),.*/\1/p' <<<"$line")
      return 0
    fi
    sleep 0.1
  done
  fail "the game's trace never showed $1"
}

press_pad() {
  current_window && xdotool windowfocus "$GAME_WINDOW" 2>/dev/null || true
  printf 'down %s\n' "$1" >&4
  sleep 0.15
  printf 'up %s\n' "$1" >&4
}

last_pass() { grep -v '"event"' "$trace" | tail -n 1 | sed -n 's/^{"pass":\([0-9]*\),.*/\1/p'; }

# shot NAME: a screenshot of the real window now, with the passes the game's
# trace reached just before and just after it: the frame shown is one of
# theirs, for the replay's frames to be compared with.
SHOTS=()
shot() {
  local before after
  before=$(last_pass)
  screenshot "$1"
  after=$(last_pass)
  SHOTS+=("$1:$((before - 2)):$((after + 2)):$SHOT")
  say "screenshot of the $1 between passes $before and $after"
}

wait_for_pass '"scene":0,.*"LogoState":[1-9]'
say "a controller is plugged in; B skips the logo"
printf 'attach\n' >&4
press_pad 1
wait_for_pass '"scene":1,.*"TitleState":0'
say "Z on the title"
tap_key z
for round in 1 2 3 4 5; do
  wait_for_pass "\"GalleryState\":2,\"RoundNo\":$round,"
  # The gallery waits for the gun: a still picture.
  sleep 0.3
  [ "$round" = 1 ] && shot "gallery waiting"
  say "round $round: Z raises the gun"
  tap_key z
  wait_for_pass "\"GalleryState\":5,\"RoundNo\":$round,"
  say "round $round: the stick moves the cross-hair, B and Z fire"
  printf 'axis 0 -32000\n' >&4
  sleep 0.2
  printf 'axis 0 0\n' >&4
  press_pad 1
  tap_key Left 0.2
  tap_key z 0.1
  [ "$round" = 3 ] && shot "round 3 after its shots"
  wait_for_pass "\"GalleryState\":7,\"RoundNo\":$round,"
done
wait_for_pass '"GalleryState":8,.*"RevealCount":5,'
sleep 0.5
shot "final score"
final=$(grep -v '"event"' "$trace" | tail -n 1 | sed -n 's/.*"Score":\([0-9]*\),.*/\1/p')
say "the final score is $final; Z goes back to the title"
tap_key z
wait_for_pass '"scene":1,' 1
say "Escape"
tap_key Escape
wait_for_exit
[ "$GAME_STATUS" = 0 ] || fail "the game ended with status $GAME_STATUS after Escape"
size=$(stat -c %s "$run/game.kreplay")
say "the recording holds $size bytes"
[ "$size" -lt 1000000 ] || fail "a whole game took $size bytes to record"

say "the headless runner replays the recording"
frames=()
for entry in "${SHOTS[@]}"; do
  IFS=: read -r _ first last _ <<<"$entry"
  for ((pass = first; pass <= last; ++pass)); do frames+=(--frame "$pass"); done
done
replay="$E2E_WORK/replay"
mkdir -p "$replay"
(cd "$replay" && "$E2E_HEADLESS" --replay "$run/game.kreplay" --trace replay.trace --frames frames "${frames[@]}") \
  >"$replay/headless.log" 2>&1 || fail "the replay failed (see $replay/headless.log)"
if ! cmp -s "$trace" "$replay/replay.trace"; then
  diff "$trace" "$replay/replay.trace" | head -n 5 || true
  fail "the replay's trace differs from the real game's"
fi
say "the replay's trace is the real game's, $(wc -l <"$trace") records"
for entry in "${SHOTS[@]}"; do
  IFS=: read -r name first last file <<<"$entry"
  candidates=()
  for ((pass = first; pass <= last; ++pass)); do candidates+=("$replay/frames/pass-$(printf %06d "$pass").png"); done
  "$E2E_CHECK" match "$file" "${candidates[@]}" >/dev/null ||
    fail "the screenshot of the $name matches none of the replay's frames of passes $first to $last"
  say "the replay shows the $name as the real window did"
done

say "kestravo --play shows the recorded game"
final_frame="$E2E_WORK/final.png"
IFS=: read -r _ _ final_pass _ <<<"${SHOTS[-1]}"
cp "$replay/frames/pass-$(printf %06d "$final_pass").png" "$final_frame"
cp "$run/Set.giw" "$E2E_WORK/Set.before"
# The first game's watchdog goes; the next game brings its own.
kill -TERM "$WATCHDOG_PID" 2>/dev/null || true
wait "$WATCHDOG_PID" 2>/dev/null || true
mv "$run/audio.raw" "$E2E_WORK/recorded-audio.raw"
start_game "$GAME" "$run" --play game.kreplay
wait_for_window
wait_for_screen "final score of the recording ($final)" "$E2E_WAIT" "$final_frame"
say "Escape ends the playback"
tap_key Escape
wait_for_exit
[ "$GAME_STATUS" = 0 ] || fail "the playback ended with status $GAME_STATUS after Escape"
cmp -s "$run/Set.giw" "$E2E_WORK/Set.before" || fail "the playback changed the high score"
say PASS
