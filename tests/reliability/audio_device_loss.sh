#!/usr/bin/env bash
# The real game losing its sound device while it runs, under a private X
# server with SDL's disk audio driver (which reports its device removed as
# soon as a write to its file fails).
#
#   audio_device_loss.sh KESTRAVO KESTRAVO_HEADLESS E2E_CHECK WORKDIR HOW
#   HOW: gone      every write fails (the file is /dev/full): each device the
#                  game opens is lost at once, and the game runs on silent
#        replaced  the file may not grow past 64 KiB (a file size limit): the
#                  device is lost whenever it is full, and the game moves to
#                  the new default device, which starts a fresh file
# Either way the game must stay up, take Escape, save and end with status 0.
set -euo pipefail
GAME=$1 E2E_HEADLESS=$2 E2E_CHECK=$3 E2E_WORK=$4 HOW=$5
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../e2e/lib.sh
. "$here/../e2e/lib.sh"
# shellcheck source=../e2e/references.sh
. "$here/../e2e/references.sh"

e2e_begin
need_assets "$GAME"
REFS="$E2E_WORK/refs"
title_references "$REFS"
start_xvfb
run="$E2E_WORK/run"
mkdir -p "$run"
case "$HOW" in
  gone) ln -s /dev/full "$run/audio.raw" ;;
  replaced)
    # The game (and only it: the X server is already up, and the limit is
    # lifted again for the screenshots) may not write a file past 64 KiB; a
    # write there fails instead of ending the program.
    trap '' XFSZ
    ulimit -S -f 64
    ;;
  *) fail "unknown way of losing the device: $HOW" ;;
esac
start_game "$GAME" "$run"
[ "$HOW" = replaced ] && ulimit -S -f "$(ulimit -H -f)"
wait_for_window
# SDL's disk driver says so on standard error each time a device is opened.
# The game must lose its device and find a new one again and again; start-up
# (a large soundfont) may take seconds before the first is opened.
opens=0
deadline=$((SECONDS + E2E_WAIT))
while [ "$opens" -lt 3 ] && [ $SECONDS -lt $deadline ]; do
  sleep 0.5
  kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended after losing its sound device"
  opens=$(grep -c 'Writing to file' "$run/game.log" || true)
done
[ "$opens" -ge 3 ] || fail "the sound device was opened $opens times: it was never lost and found again"
# Through the logo into the title, playing on without a device that stays.
wait_for_screen "title" "$E2E_WAIT" "$REFS/title-dim.png" "$REFS/title-lit.png"
say "the sound device was opened $opens times"
tap_key Escape
wait_for_exit
[ "$GAME_STATUS" = 0 ] || fail "the game ended with status $GAME_STATUS"
check_saved "$run" 64000000
if [ "$HOW" = replaced ]; then
  size=$(stat -c %s "$run/audio.raw")
  [ "$size" -gt 0 ] || fail "nothing was played on the new device"
fi
say PASS
