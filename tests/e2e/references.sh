# Reference frames and sounds for the end-to-end tests, made by the headless
# runner from the same game code: what the real window must show, pixel for
# pixel, at each point of a short game. Sourced after lib.sh.
#
# The headless game follows one schedule of key presses (passes at 60 Hz):
# the logo runs undisturbed, Z starts a game half a second into the title, Z
# raises the gun ten seconds later, Z fires two and a half seconds after that,
# and the run ends when the round's tally is over.

# Parts of the gallery's picture that the test leaves out where it waits for
# a state of the real game (X,Y,W,H in the picture's 320 x 240 pixels): the
# countdown of the shooting phase, the cross-hair's start (random), and in
# the tally the hole with the points and score it gave.
COUNTDOWN_RECT="258,103,44,18"
CROSSHAIR_RECT="278,36,42,24"
TALLY_SHOT_RECT="258,36,62,64 200,175,120,65"

# keep_frame DIR PASS OUT: the headless frame of PASS, which must show a
# picture: a blank reference would match a blank screen.
keep_frame() {
  local frame
  frame="$1/pass-$(printf %06d "$2").png"
  [ -f "$frame" ] || fail "the headless runner wrote no frame for pass $2"
  "$E2E_CHECK" picture "$frame" >/dev/null || fail "the headless frame of pass $2 is blank ($frame)"
  cp "$frame" "$3"
}

# title_references DIR [SETTINGS]: DIR/logo.png, DIR/title-dim.png, DIR/title-lit.png
# and DIR/title-pass (the pass from which the title waits for a press).
title_references() {
  local dir=$1
  # A second argument: the high score's bytes (hex) the game starts from, so
  # that the title shows the same score as the game's.
  local HEADLESS_SETTINGS=${2:-}
  mkdir -p "$dir"
  printf 'at 1500 end\n' >"$dir/plain.script"
  run_headless "$dir/plain" "$dir/plain.script" --trace trace.jsonl
  local trace="$dir/plain/trace.jsonl" logo dim lit
  logo=$(trace_pass "$trace" logo-hold)
  dim=$(trace_pass "$trace" title-dim)
  lit=$(trace_pass "$trace" title-lit)
  if [ -z "$logo" ] || [ -z "$dim" ] || [ -z "$lit" ]; then
    fail "the headless game shows no logo and title within 1500 passes (trace: $trace)"
  fi
  printf 'at 1500 end\nframe %s\nframe %s\nframe %s\n' "$logo" "$dim" "$lit" >"$dir/frames.script"
  run_headless "$dir/frames" "$dir/frames.script" --frames .
  keep_frame "$dir/frames" "$logo" "$dir/logo.png"
  keep_frame "$dir/frames" "$dim" "$dir/title-dim.png"
  keep_frame "$dir/frames" "$lit" "$dir/title-lit.png"
  printf '%s\n' "$dim" >"$dir/title-pass"
}

# Waits for the game's first picture: the logo, or the title that follows it.
# The logo is at full brightness for 2 s only; on a loaded machine a round
# of screenshot and comparison can take longer than that, and a test that
# wants the game up and running must not fail for a picture it was too slow
# to catch (the golden frames check the logo's pixels).
wait_for_logo() {
  wait_for_screen "logo" "$E2E_WAIT" "$REFS/logo.png" "$REFS/title-dim.png" "$REFS/title-lit.png"
}

# The schedule of a short game, as a script for the headless runner.
# game_script SEED SHOT(yes|no) [FRAME...]
game_script() {
  local seed=$1 shot=$2 title start fire
  shift 2
  title=$(cat "$REFS/title-pass")
  start=$((title + 30))
  local raise=$((start + 600)) fire=$((start + 750))
  printf 'seed %s\n' "$seed"
  printf 'at %s down Z\nat %s up Z\n' "$start" $((start + 6))
  printf 'at %s down Z\nat %s up Z\n' "$raise" $((raise + 6))
  [ "$shot" = yes ] && printf 'at %s down Z\nat %s up Z\n' "$fire" $((fire + 6))
  printf 'at %s end\n' $((fire + 800))
  for frame in "$@"; do printf 'frame %s\n' "$frame"; done
}

# game_references: in $REFS, wait-start.png, shooting.png (the shooting
# phase before the shot), with.wav and without.wav (the audio of the game
# with and without its shot), and the trace that gives the passes of the
# tally.
game_references() {
  game_script 1 yes >"$REFS/game.script"
  run_headless "$REFS/game" "$REFS/game.script" --trace trace.jsonl --audio "$REFS/with.wav"
  local trace="$REFS/game/trace.jsonl"
  grep -q '"event":"sound".*Shot' "$trace" || fail "the headless game fired no shot (trace: $trace)"
  WAIT_START_PASS=$(trace_pass "$trace" wait-start)
  [ -n "$WAIT_START_PASS" ] || fail "the headless game never waits for the gun (trace: $trace)"
  SHOOTING_PASS=$(trace_pass "$trace" shooting)
  [ -n "$SHOOTING_PASS" ] || fail "the headless game never shows the shooting phase (trace: $trace)"
  TALLY_PASSES=
  local n pass
  for n in 0 1 2 3 4 5; do
    pass=$(trace_pass "$trace" "tally-$n")
    [ -n "$pass" ] || fail "the headless game shows no tally of $n targets (trace: $trace)"
    TALLY_PASSES="$TALLY_PASSES $pass"
  done
  game_script 1 no >"$REFS/quiet.script"
  run_headless "$REFS/quiet" "$REFS/quiet.script" --audio "$REFS/without.wav"
  # shellcheck disable=SC2086
  game_script 1 yes "$WAIT_START_PASS" "$SHOOTING_PASS" >"$REFS/wait.script"
  run_headless "$REFS/wait" "$REFS/wait.script" --frames .
  keep_frame "$REFS/wait" "$WAIT_START_PASS" "$REFS/wait-start.png"
  keep_frame "$REFS/wait" "$SHOOTING_PASS" "$REFS/shooting.png"
}

# tally_references SEED: $REFS/tally-SEED-N.png for N = 0..5, the tally of a
# game whose random generator was seeded with SEED (it places the cross-hair,
# and so the hole).
tally_references() {
  local seed=$1 n=0 pass
  [ -f "$REFS/tally-$seed-5.png" ] && return 0
  # shellcheck disable=SC2086
  game_script "$seed" yes $TALLY_PASSES >"$REFS/tally-$seed.script"
  run_headless "$REFS/tally-$seed" "$REFS/tally-$seed.script" --frames .
  for pass in $TALLY_PASSES; do
    keep_frame "$REFS/tally-$seed" "$pass" "$REFS/tally-$seed-$n.png"
    n=$((n + 1))
  done
  rm -rf "$REFS/tally-$seed"
}
