#!/usr/bin/env bash
# The player's volumes: --sound-volume 0 --music-volume 0 silences the real
# game's output (SDL's disk audio) through the logo's chime and into the
# title, and is remembered, so the next start without options is silent too.
# A start at 100 first shows that the same stretch is heard otherwise.
#
#   volume_test.sh KESTRAVO KESTRAVO_HEADLESS E2E_CHECK WORKDIR
set -euo pipefail
GAME=$1 E2E_HEADLESS=$2 E2E_CHECK=$3 E2E_WORK=$4
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=lib.sh
. "$here/lib.sh"
# shellcheck source=references.sh
. "$here/references.sh"

e2e_begin
need_assets "$GAME"
REFS="$E2E_WORK/refs"
title_references "$REFS"
start_xvfb

# play_to_title NAME [OPTION...]: a run from the logo to the lit title, then
# closed; its output stays in WORK/NAME/audio.raw.
play_to_title() {
  local name=$1
  shift
  local words=
  [ $# -eq 0 ] || words=$(printf ' %q' "$@")
  printf '#!/bin/sh\nexec "%s"%s\n' "$GAME" "$words" >"$E2E_WORK/$name.sh"
  chmod +x "$E2E_WORK/$name.sh"
  start_game "$E2E_WORK/$name.sh" "$E2E_WORK/$name"
  wait_for_window
  wait_for_screen "title ($name)" "$E2E_WAIT" "$REFS/title-lit.png"
  kill -TERM "$GAME_PID"
  wait_for_exit
  # Each start has its watchdog; the next start brings its own.
  kill -TERM "$WATCHDOG_PID" 2>/dev/null || true
  wait "$WATCHDOG_PID" 2>/dev/null || true
  WATCHDOG_PID=
  [ -s "$E2E_WORK/$name/audio.raw" ] || fail "the $name run wrote no audio: it opened no sound device"
}

# Bytes of the output that are not silence.
loud_bytes() { tr -d '\000' <"$E2E_WORK/$1/audio.raw" | wc -c; }

play_to_title loud --sound-volume 100 --music-volume 100
[ "$(loud_bytes loud)" -gt 0 ] || fail "the game at full volume was silent to the title"
say "at 100 the logo's chime is heard"

play_to_title quiet --sound-volume 0 --music-volume 0
[ "$(loud_bytes quiet)" -eq 0 ] || fail "the game at volume 0 was heard"
say "at 0 the output is silence"
saved=$(cat "$E2E_WORK/config/kestravo/volume")
[ "$saved" = "$(printf 'sound 0\nmusic 0')" ] || fail "the volumes were remembered as '$saved'"

play_to_title remembered
[ "$(loud_bytes remembered)" -eq 0 ] || fail "the remembered volume 0 was not used"
say "the next start remembers it"
say PASS
