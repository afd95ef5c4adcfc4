#!/usr/bin/env bash
# kestravo.exe under Wine in a private X server (no window manager), with real
# key events, run from the unpacked zip as a player would: the window covers
# the screen, the logo and then the title show
# the headless runner's frames of the same states, scaled; Z starts a game
# (the gallery waiting for the gun); Escape ends the game with status 0 and a
# 4-byte Set.giw. The machine has a sound device for it (ALSA writing to a
# file): the game's sound goes out through it. The game is recorded
# (--record, --trace): the Linux runner's replay of the recording must give
# the Windows game's own trace, record for record; --play shows the recorded
# game and ends with it, leaving Set.giw alone. Then a test build of the game
# with a stand-in DualShock 4 on the winmm joystick driver (its stick resting
# at 0x80, its d-pad a hat) plays with that pad alone until Escape: Cross
# starts, the pad at rest leaves the cross-hair where it is, the stick and
# the hat move it, Circle fires; its recording replays to its trace too.
#
#   play_test.sh BUILD_WIN WINE_RUN WINE_PREFIX KESTRAVO_HEADLESS E2E_CHECK WORKDIR
set -euo pipefail
BUILD_WIN=$1 WINE_RUN=$2 WINE_PREFIX=$3 E2E_HEADLESS=$4 E2E_CHECK=$5 E2E_WORK=$6
e2e=$(cd "$(dirname "$0")/../e2e" && pwd)
# shellcheck source=../e2e/lib.sh
. "$e2e/lib.sh"
# shellcheck source=../e2e/references.sh
. "$e2e/references.sh"
# shellcheck source=wine_game.sh
. "$(dirname "$0")/wine_game.sh"
# shellcheck source=winmm_pad.sh
. "$(dirname "$0")/winmm_pad.sh"

e2e_begin
# The frames go through the Direct3D 11 swap chain; the game says so on its standard error.
export KESTRAVO_PRESENT=flip
trap 'status=$?; wine_cleanup; (exit $status); cleanup' EXIT
zip=$(ls "$BUILD_WIN"/kestravo-*-win64.zip 2>/dev/null | head -n 1 || true)
[ -n "$zip" ] || fail "no zip in $BUILD_WIN (tools/dev.sh windows makes it)"
unzip -q "$zip" -d "$E2E_WORK/unpacked" || fail "cannot unpack $zip"
GAME=$(ls "$E2E_WORK"/unpacked/*/kestravo.exe 2>/dev/null | head -n 1 || true)
[ -n "$GAME" ] || fail "no kestravo.exe in $zip"
cmp -s "$(dirname "$GAME")/LICENSE.txt" "$(cd "$(dirname "$0")/../.." && pwd)/LICENSE" ||
  fail "the zip holds no LICENSE.txt with the project's licence"
need_assets "$GAME"
# One program, and a README for Windows players in Windows line ends.
programs=$(cd "$(dirname "$GAME")" && ls -- *.exe)
[ "$programs" = kestravo.exe ] || fail "the zip holds the programs: $(echo $programs)"
readme=$(dirname "$GAME")/README.txt
[ -f "$readme" ] && [ "$(grep -c $'\r$' "$readme")" = "$(wc -l <"$readme")" ] && grep -q '%LOCALAPPDATA%' "$readme" ||
  fail "the zip has no README.txt for Windows (CRLF, where the score lives)"
say "the zip: kestravo.exe, README.txt with Windows line ends"
REFS="$E2E_WORK/refs"
say "making the reference frames with the headless runner"
title_references "$REFS"
game_references
make_wine_prefix

start_xvfb
play="$E2E_WORK/play"
WITH_AUDIO=1 start_wine_game "$GAME" "$play" --record game.kreplay --trace game.trace
wait_for_window
wait_for_logo
grep -q "frames shown through a Direct3D 11 flip-model swap chain" "$GAME_LOG" ||
  fail "the frames are not shown through the Direct3D 11 swap chain (see $GAME_LOG)"
say "frames shown through a Direct3D 11 flip-model swap chain"
check_window_covers_screen
wait_for_screen "title" "$E2E_WAIT" "$REFS/title-dim.png" "$REFS/title-lit.png"
# The logo's chime has played by now.
heard "$play/audio.raw" || fail "nothing was heard from the sound device (see $play/audio.raw)"
say "the sound device played the game's sound"

say "Z on the title"
tap_key z
wait_for_screen "gallery waiting for the gun" "$E2E_WAIT" "$REFS/wait-start.png"

say "Escape"
tap_key Escape
wait_for_exit
[ "$GAME_STATUS" = 0 ] || fail "the game ended with status $GAME_STATUS"
say "the game ended with status 0"
check_saved "$play" ""

# check_replay DIR: the Linux runner's replay of DIR/game.kreplay gives DIR/game.trace.
check_replay() {
  local replay="$1/replay"
  mkdir -p "$replay"
  (cd "$replay" && "$E2E_HEADLESS" --replay "$1/game.kreplay" --trace replay.trace) >"$replay/headless.log" 2>&1 ||
    fail "the replay failed (see $replay/headless.log)"
  if ! cmp -s "$1/game.trace" "$replay/replay.trace"; then
    diff "$1/game.trace" "$replay/replay.trace" | head -n 5 || true
    fail "the replay's trace differs from the Windows game's"
  fi
  say "the replay's trace is the Windows game's, $(wc -l <"$1/game.trace") records"
}
say "the Linux runner replays the Windows game's recording"
check_replay "$play"

say "kestravo.exe --play shows the recorded game, which ends as it did"
cp "$play/Set.giw" "$E2E_WORK/Set.before"
start_wine_game "$GAME" "$play" --play game.kreplay
wait_for_window
wait_for_screen "recorded gallery waiting for the gun" "$E2E_WAIT" "$REFS/wait-start.png"
wait_for_exit
[ "$GAME_STATUS" = 0 ] || fail "the playback ended with status $GAME_STATUS"
cmp -s "$play/Set.giw" "$E2E_WORK/Set.before" || fail "the playback changed the high score"
say "the playback ended with the recording, the high score untouched"

say "the game with a stand-in DualShock 4 on the winmm joystick driver, played with the pad"
pad_game=$(dirname "$GAME")/kestravo-winmm-pad.exe
cp "$BUILD_WIN/kestravo-winmm-pad.exe" "$pad_game" || fail "no kestravo-winmm-pad.exe in $BUILD_WIN"
PAD_DIR="$E2E_WORK/pad" PAD_TRACE="$E2E_WORK/pad/game.trace"
mkdir -p "$PAD_DIR"
pad $PAD_REST
start_wine_game "$pad_game" "$PAD_DIR" --record game.kreplay --trace game.trace
wait_for_record "the title" 'f("scene") == 1'
press_pad $PAD_CROSS "the title taking Cross" 'f("scene") != 1 || f("TitleState") == 1'
say "Cross started a game"
aimed=
for round in 1 2 3 4 5; do
  wait_for_record "round $round waiting for the gun" "f(\"scene\") == 2 && f(\"GalleryState\") == 2 && f(\"RoundNo\") == $round"
  press_pad $PAD_CROSS "the gun going up" 'f("GalleryState") >= 3'
  if aim_with_pad; then
    aimed=1
    break
  fi
  # A loaded machine can be slow to follow the shooting: the next round has one too.
  pad $PAD_REST
  say "round $round's shooting ended before the pad was seen through; again in the next"
done
[ -n "$aimed" ] || fail "no round's shooting lasted long enough to aim with the pad"
tap_key Escape
wait_for_exit
[ "$GAME_STATUS" = 0 ] || fail "the game with the pad ended with status $GAME_STATUS"
check_replay "$PAD_DIR"
rm -rf "$E2E_WORK/unpacked"
say PASS
