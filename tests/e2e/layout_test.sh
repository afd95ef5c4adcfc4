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
# The assets as the game finds them on that keyboard: its letter's pictures
# under the plain names.
assets=$(cd "$(dirname "$GAME")" && pwd)
lettered="$E2E_WORK/assets-$LETTER"
mkdir -p "$lettered/Bmp"
cp "$assets"/Bmp/*.bmp "$lettered/Bmp/"
for picture in Title Start ScoreBack; do
  cp "$assets/Bmp/$picture-$LETTER.bmp" "$lettered/Bmp/$picture.bmp"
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
