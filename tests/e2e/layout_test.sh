#!/usr/bin/env bash
# The real game on a German (QWERTZ) or French (AZERTY) keyboard: the key at
# Z's place carries Y or W there, and the title's prompt and controls line
# show that letter. The reference frames come from the headless runner given
# the pictures the build made for that letter in place of the plain ones.
#
#   layout_test.sh KESTRAVO KESTRAVO_HEADLESS E2E_CHECK WORKDIR LAYOUT LETTER
set -euo pipefail
GAME=$1 E2E_HEADLESS=$2 E2E_CHECK=$3 E2E_WORK=$4 LAYOUT=$5 LETTER=$6
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=lib.sh
. "$here/lib.sh"
# shellcheck source=references.sh
. "$here/references.sh"

e2e_begin
need_assets "$GAME"
# The assets as the game shows them on that keyboard: each picture with its
# letter's overlay laid on it, under the plain name.
assets=$(cd "$(dirname "$GAME")" && pwd)
lettered="$E2E_WORK/assets-$LETTER"
mkdir -p "$lettered/Bmp"
cp "$assets"/Bmp/*.bmp "$lettered/Bmp/"
for picture in Title Start ScoreBack; do
  convert "$assets/Bmp/$picture.bmp" \( "$assets/Bmp/$picture-$LETTER.bmp" -transparent 'rgb(0,135,0)' \) \
    -composite -alpha off -type TrueColor "BMP3:$lettered/Bmp/$picture.bmp" ||
    fail "could not lay the $LETTER overlay on $picture.bmp"
done
ln -s "$assets/Wav" "$assets/Midi" "$lettered/"
printf '#!/bin/sh\nexec "%s" "$@" --app-dir "%s"\n' "$E2E_HEADLESS" "$lettered" >"$E2E_WORK/headless"
chmod +x "$E2E_WORK/headless"
E2E_HEADLESS="$E2E_WORK/headless"
REFS="$E2E_WORK/refs"
title_references "$REFS"

start_xvfb
setxkbmap -layout "$LAYOUT" || fail "setxkbmap could not set the $LAYOUT layout"
say "keyboard layout: $LAYOUT"
start_game "$GAME" "$E2E_WORK/run"
wait_for_window
wait_for_screen "title with $LETTER on its key" "$E2E_WAIT" "$REFS/title-dim.png" "$REFS/title-lit.png"
say PASS
