#!/usr/bin/env bash
# The Windows installer under Wine, silent (/S), as a player's upgrade goes:
# a first install into a folder of the player's choice, then the new
# installer, which installs over it there (and leaves nothing in Program
# Files). Its entry under Apps has its size and location and the usual DWORD
# flags; the Start menu entry starts kestravo.exe and there is no
# "Uninstall" entry. The installed game, started from its own folder (as a
# desktop shortcut or a pin does), keeps its Set.giw in the player's
# %LOCALAPPDATA%\KESTRAVO, never beside the program. The uninstaller, run
# while the game plays, has the game close (saving) first and removes the
# program, its folder, the entry and the registry key.
#
#   install_test.sh BUILD_WIN WINE_RUN WINE_PREFIX KESTRAVO_HEADLESS E2E_CHECK WORKDIR
set -euo pipefail
BUILD_WIN=$1 WINE_RUN=$2 WINE_PREFIX=$3 E2E_HEADLESS=$4 E2E_CHECK=$5 E2E_WORK=$6
e2e=$(cd "$(dirname "$0")/../e2e" && pwd)
# shellcheck source=../e2e/lib.sh
. "$e2e/lib.sh"
# shellcheck source=../e2e/references.sh
. "$e2e/references.sh"
# shellcheck source=wine_game.sh
. "$(dirname "$0")/wine_game.sh"

e2e_begin
trap 'status=$?; wine_cleanup; (exit $status); cleanup' EXIT
installer=$(ls "$BUILD_WIN"/kestravo-*-win64.exe 2>/dev/null | head -n 1 || true)
[ -n "$installer" ] || fail "no installer in $BUILD_WIN (tools/dev.sh windows makes it)"
REFS="$E2E_WORK/refs"
title_references "$REFS"

# A fresh prefix: nothing of an earlier run may count.
rm -rf "$WINE_PREFIX" "$WINE_PREFIX.lock"
make_wine_prefix
drive_c="$WINE_PREFIX/drive_c"
program="$drive_c/Games/KESTRAVO"
entry="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/KESTRAVO.lnk"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\KESTRAVO'

say "installing $(basename "$installer") /S into C:\\Games\\KESTRAVO"
"$WINE_RUN" "$WINE_PREFIX" "$installer" /S '/D=C:\Games\KESTRAVO' >"$E2E_WORK/install.log" 2>&1 ||
  fail "the installer failed (see $E2E_WORK/install.log)"
[ -f "$program/kestravo.exe" ] || fail "the first install put no kestravo.exe in C:\\Games\\KESTRAVO"
say "the upgrade: $(basename "$installer") /S, no folder named"
"$WINE_RUN" "$WINE_PREFIX" "$installer" /S >>"$E2E_WORK/install.log" 2>&1 ||
  fail "the second install failed (see $E2E_WORK/install.log)"
for file in kestravo.exe Uninstall.exe README.txt LICENSE.txt Bmp/Logo.bmp Wav/Shot.wav Midi/001.mid; do
  [ -f "$program/$file" ] || fail "the upgrade put no $file in C:\\Games\\KESTRAVO"
done
[ ! -e "$drive_c/Program Files/KESTRAVO" ] || fail "the upgrade went to Program Files, not over the earlier install"
[ ! -e "$program/kestravo-launcher.exe" ] || fail "a second program came with the game"
[ -f "$entry" ] || fail "no Start menu entry ($entry)"
iconv -f UTF-16LE -t UTF-8 <"$entry" 2>/dev/null | tr -d '\0' | grep -q 'kestravo\.exe' ||
  grep -aq 'kestravo\.exe' "$entry" || fail "the Start menu entry does not start kestravo.exe"
if find "$drive_c/ProgramData/Microsoft/Windows/Start Menu" -iname 'Uninstall*.lnk' | grep -q .; then
  fail "an Uninstall entry in the Start menu"
fi
say "installed over the earlier install, with its Start menu entry"

"$WINE_RUN" "$WINE_PREFIX" reg query "$key" >"$E2E_WORK/registry.txt" 2>&1 || fail "no registry entry $key"
tr -d '\r' <"$E2E_WORK/registry.txt" >"$E2E_WORK/registry.log"
value() { awk -v name="$1" '$1 == name { $1 = ""; print substr($0, 2) }' "$E2E_WORK/registry.log"; }
for dword in EstimatedSize NoModify NoRepair; do
  [[ "$(value "$dword")" == REG_DWORD* ]] || fail "$dword is not a DWORD: '$(value "$dword")'"
done
size=$(value EstimatedSize | awk '{ print $2 }')
[ $((size)) -gt 1000 ] || fail "EstimatedSize is $size KB"
[ "$(value InstallLocation)" = 'REG_SZ C:\Games\KESTRAVO' ] || fail "InstallLocation: '$(value InstallLocation)'"
[ "$(value NoModify | awk '{ print $2 }')" = 0x1 ] || fail "NoModify: '$(value NoModify)'"
say "the entry: $(value EstimatedSize | awk '{ print $2 }') KB, NoModify and NoRepair DWORD 1, InstallLocation C:\\Games\\KESTRAVO"
WINEPREFIX=$WINE_PREFIX wineserver -w

# The installed game started in its own folder, as a desktop shortcut does.
WINE_GAME_LOG=$E2E_WORK/game.log
start_xvfb
start_wine_game "$program/kestravo.exe" "$program"
wait_for_window
wait_for_screen "title" "$E2E_WAIT" "$REFS/title-dim.png" "$REFS/title-lit.png"
say "Escape"
tap_key Escape
wait_for_exit
[ "$GAME_STATUS" = 0 ] || fail "the installed game ended with status $GAME_STATUS"
data=$(find "$drive_c/users" -path '*/AppData/Local/KESTRAVO' -type d | head -n 1)
[ -n "$data" ] || fail "the game made no folder KESTRAVO in the player's AppData\\Local"
check_saved "$data" ""
[ ! -e "$program/Set.giw" ] || fail "Set.giw was written into the program's folder"
say "started in its own folder, the game kept its score in AppData\\Local\\KESTRAVO"

say "uninstalling while the game plays"
start_wine_game "$program/kestravo.exe" "$program"
wait_for_window
# The high score is read before the first frame: once the logo (or, on a
# loaded machine, the title after it) shows, the file may go.
wait_for_logo
rm -f "$data/Set.giw"
"$WINE_RUN" "$WINE_PREFIX" 'C:\Games\KESTRAVO\Uninstall.exe' /S >"$E2E_WORK/uninstall.log" 2>&1 ||
  fail "the uninstaller failed (see $E2E_WORK/uninstall.log)"
wait_for_exit
[ "$GAME_STATUS" = 0 ] || fail "asked to close, the game ended with status $GAME_STATUS"
check_saved "$data" 64000000
# The uninstaller runs from a copy of itself in the temporary folder and
# returns at once: wait for its work.
deadline=$((SECONDS + E2E_WAIT))
while [ -e "$program/kestravo.exe" ] || [ -e "$entry" ]; do
  [ $SECONDS -lt $deadline ] || fail "the uninstaller left the program or its Start menu entry"
  sleep 0.2
done
"$WINE_RUN" "$WINE_PREFIX" reg query "$key" >/dev/null 2>&1 && fail "the registry entry is still there"
say "the game closed, saving; the program, its entry and its registry key are gone"
say PASS
