#!/usr/bin/env bash
# End-to-end test of the real game: kestravo in a real X window (Xvfb, no
# window manager), real key events, screenshots compared with the headless
# runner's frames, the real audio output captured by SDL's disk driver.
#
#   play_test.sh KESTRAVO KESTRAVO_HEADLESS E2E_CHECK WORKDIR [COVER_TOOL]
#
# A short game: the logo, then the title; Z starts a game, which shows the
# gallery waiting (a still picture, which must come back after a window
# has covered it); Z raises the gun; once the shooting phase is on the
# screen, Z fires a shot that is heard and leaves its hole in the tally;
# Escape quits with status 0 and a 4-byte Set.giw. Every step waits for what
# the screen shows, so a slow machine makes the test slower, never wrong.
set -euo pipefail
GAME=$1 E2E_HEADLESS=$2 E2E_CHECK=$3 E2E_WORK=$4 COVER=${5:-}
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
# The tally of the references' game: the one the real game's is recognised by.
tally_references 1

start_xvfb
play="$E2E_WORK/play"
seed_first=$(date +%s)
start_game "$GAME" "$play"
wait_for_window "$E2E_WAIT"
seed_last=$(date +%s)

wait_for_logo
check_window_covers_screen
wait_for_screen "title" "$E2E_WAIT" "$REFS/title-dim.png" "$REFS/title-lit.png"

say "Z on the title"
tap_key z
wait_for_screen "gallery waiting for the gun" "$E2E_WAIT" "$REFS/wait-start.png"
if [ -n "$COVER" ]; then
  # The picture does not change while the gallery waits, so the game shows
  # no new frame of its own accord: it must draw the uncovered window again.
  say "a white window covers the screen for half a second"
  "$COVER" 0.5 || fail "could not cover the screen"
  wait_for_screen "gallery waiting again, uncovered" "$E2E_WAIT" "$REFS/wait-start.png"
fi

say "Z raises the gun"
tap_key z
# The gun comes up, the targets turn, and the shooting phase shows one
# picture until the first shot but for its countdown and for where the
# cross-hair started (the one thing the random generator decides).
IGNORE="$COUNTDOWN_RECT $CROSSHAIR_RECT" wait_for_screen "shooting phase" "$E2E_WAIT" "$REFS/shooting.png"
audio_at=$(stat -c %s "$play/audio.raw" 2>/dev/null || echo 0)
say "Z fires (audio output at byte $audio_at)"
tap_key z 0.12

# The round runs out, the gun comes down and the tally counts the targets.
# Which target the shot hit, and so the points, depend on where the
# cross-hair started: the tally is first recognised without that part of
# the picture, then the screenshot kept must show the hole where the
# cross-hair was, exactly.
KEEP=1 IGNORE="$TALLY_SHOT_RECT" wait_for_screen "tally" "$E2E_WAIT" "$REFS"/tally-1-{0,1,2,3,4,5}.png
tally_shot=$MATCHED_SHOT
# The game seeds its random generator from the calendar clock at start-up.
found=
for seed in $(seq "$seed_first" "$seed_last"); do
  tally_references "$seed"
  if "$E2E_CHECK" match "$tally_shot" "$REFS/tally-$seed-"{0,1,2,3,4,5}.png >/dev/null; then
    found=$seed
    break
  fi
done
if [ -z "$found" ]; then
  # Something else in the process drew from the random generator before the
  # game did: try every place the cross-hair can start from.
  say "no tally of the clock's seeds matches; trying every start of the cross-hair"
  for seed in $("$E2E_CHECK" seeds); do
    tally_references "$seed"
    if "$E2E_CHECK" match "$tally_shot" "$REFS/tally-$seed-"{0,1,2,3,4,5}.png >/dev/null; then
      found=$seed
      break
    fi
  done
  [ -n "$found" ] || {
    "$E2E_CHECK" match "$tally_shot" "$REFS/tally-$seed_first-"{0,1,2,3,4,5}.png \
      --png "$E2E_WORK/tally-kept.png" --diff "$E2E_WORK/tally-diff.png" || true
    fail "the tally shows no hole where the shot was fired (see $E2E_WORK/tally-kept.png)"
  }
  say "NOTE: the tally matches a game seeded with $found, not with the clock"
else
  say "the tally shows the hole of a game seeded with $found"
fi

say "checking the audio output around the shot"
[ -s "$play/audio.raw" ] || fail "the game wrote no audio: it opened no sound device"
if ! heard=$("$E2E_CHECK" heard "$play/audio.raw" "$audio_at" "$REFS/with.wav" "$REFS/without.wav"); then
  cp "$play/audio.raw" "$E2E_WORK/audio-kept.raw" 2>/dev/null || true
  fail "the shot was not heard: $heard"
fi
say "$heard"

say "Escape"
tap_key Escape
wait_for_exit "$E2E_WAIT"
[ "$GAME_STATUS" = 0 ] || fail "the game ended with status $GAME_STATUS after Escape"
say "the game ended with status 0"
# One round scores at most 50: the high score stays 100.
check_saved "$play" 64000000
say PASS
