#!/usr/bin/env bash
# The desktop's side of bench/web_game.js: the real game (SDL, Xvfb of
# 1920 x 1080, SDL's dummy audio) for SECONDS, Z pressed every 300 ms from
# the start as the browser benchmark presses it, so that it plays the same
# kind of whole game. Prints the CPU of the game's process and of the X
# server over that time.
#
#   bench/desktop_game.sh KESTRAVO SECONDS
set -euo pipefail
game=$1 seconds=$2
# The game runs in a directory of its own: a relative path is made whole first.
case "$game" in */*) game=$(readlink -f "$game") ;; esac
[ -x "$game" ] || { echo "desktop_game.sh: no program $1" >&2; exit 2; }
work=$(mktemp -d)
trap 'kill "$game_pid" "$xvfb_pid" 2>/dev/null || true; rm -rf "$work"' EXIT
mkfifo "$work/displayfd"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset 3>"$work/displayfd" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
read -r -t 20 number <"$work/displayfd"
export DISPLAY=":$number"
(cd "$work" && exec env SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$game" >"$work/game.log" 2>&1) &
game_pid=$!
cpu() { awk '{print $14 + $15}' "/proc/$1/stat"; }
end=$((SECONDS + seconds))
while [ "$SECONDS" -lt "$end" ]; do
  xdotool keydown z; sleep 0.1; xdotool keyup z; sleep 0.2
done
game_cpu=$(cpu "$game_pid") x_cpu=$(cpu "$xvfb_pid")
awk -v g="$game_cpu" -v x="$x_cpu" -v s="$seconds" 'BEGIN {
  printf "whole game on the desktop (SDL, Xvfb 1920 x 1080): %d s\n", s
  printf "  the game: %.2f CPU s = %.1f %% of a core; Xvfb: %.2f CPU s = %.1f %%\n", g / 100, g / s, x / 100, x / s
}'
