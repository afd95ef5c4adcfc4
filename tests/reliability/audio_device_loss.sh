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
#        server    a real sound server (PulseAudio, its own private instance
#                  with a null sink) killed while the game plays and started
#                  again: the game's stream must come back on its own
# Every way the game must stay up, take Escape, save and end with status 0.
# Exit status 77: what the way needs is not installed.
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
  server)
    command -v pulseaudio >/dev/null && command -v pactl >/dev/null || { echo "no pulseaudio"; exit 77; }
    ;;
  *) fail "unknown way of losing the device: $HOW" ;;
esac

# A private PulseAudio: its own runtime and state directories, one null sink,
# a socket of its own. Started again the same way, as a session's server is
# after a crash or `pulseaudio -k`.
PA_DIR="$E2E_WORK/pulse"
PA_SOCKET="$PA_DIR/native"
PA_PID=
start_sound_server() {
  mkdir -p "$PA_DIR/run" "$PA_DIR/state"
  printf '%s\n' "load-module module-null-sink sink_name=kestravo_null" \
    "load-module module-native-protocol-unix auth-anonymous=1 socket=$PA_SOCKET" \
    "set-default-sink kestravo_null" >"$PA_DIR/default.pa"
  HOME="$PA_DIR" PULSE_RUNTIME_PATH="$PA_DIR/run" PULSE_STATE_PATH="$PA_DIR/state" \
    pulseaudio -n -F "$PA_DIR/default.pa" --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
    --log-target=stderr >>"$PA_DIR/server.log" 2>&1 &
  PA_PID=$!
  local deadline=$((SECONDS + E2E_WAIT))
  until PULSE_SERVER="unix:$PA_SOCKET" pactl info >/dev/null 2>&1; do
    [ $SECONDS -lt $deadline ] || fail "PulseAudio did not start (see $PA_DIR/server.log)"
    kill -0 "$PA_PID" 2>/dev/null || fail "PulseAudio ended at its start (see $PA_DIR/server.log)"
    sleep 0.2
  done
  say "PulseAudio (pid $PA_PID) on $PA_SOCKET"
}
# The streams playing on the server now.
streams() { PULSE_SERVER="unix:$PA_SOCKET" pactl list short sink-inputs 2>/dev/null | wc -l; }
wait_for_stream() {
  local deadline=$((SECONDS + E2E_WAIT))
  until [ "$(streams)" -ge 1 ]; do
    kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended while waiting for its sound stream $1"
    [ $SECONDS -lt $deadline ] || fail "the game's sound stream did not come $1 within $E2E_WAIT s"
    sleep 0.2
  done
  say "the game plays on the sound server $1"
}
if [ "$HOW" = server ]; then
  start_sound_server
  trap '[ -n "$PA_PID" ] && kill -KILL "$PA_PID" 2>/dev/null; cleanup' EXIT
  GAME_ENV=(SDL_AUDIODRIVER=pulseaudio "PULSE_SERVER=unix:$PA_SOCKET")
fi

start_game "$GAME" "$run"
[ "$HOW" = replaced ] && ulimit -S -f "$(ulimit -H -f)"
wait_for_window
if [ "$HOW" = server ]; then
  wait_for_stream "at its start"
  kill -KILL "$PA_PID"
  wait "$PA_PID" 2>/dev/null || true
  say "PulseAudio killed"
  # Silent meanwhile, but playing: the title comes as ever.
  wait_for_screen "title" "$E2E_WAIT" "$REFS/title-dim.png" "$REFS/title-lit.png"
  start_sound_server
  wait_for_stream "back after the restart"
  tap_key Escape
  wait_for_exit
  [ "$GAME_STATUS" = 0 ] || fail "the game ended with status $GAME_STATUS"
  check_saved "$run" 64000000
  say PASS
  exit 0
fi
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
