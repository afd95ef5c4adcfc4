#!/usr/bin/env bash
# Renders the README's screenshots with the headless runner from a built
# tree: docs/screenshots/game.script plays a game and asks for the frames.
#
#   tools/screenshots.sh [BUILD_DIR]     (default: build)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
out=$root/docs/screenshots
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The game reads picture sizes from the current directory, as it does when
# started from its own folder; run it beside the pictures.
ln -s "$build/Bmp" "$work/Bmp"
mkdir "$work/frames"
(cd "$work" && "$build/kestravo-headless" "$out/game.script" --frames frames --trace /dev/null)
cp "$work/frames/pass-000040.png" "$out/title.png"
cp "$work/frames/pass-002638.png" "$out/round.png"
cp "$work/frames/pass-005540.png" "$out/final.png"
ls -l "$out"/*.png
