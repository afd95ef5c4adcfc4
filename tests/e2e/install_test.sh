#!/usr/bin/env bash
# The installed game: `cmake --install` into a temporary prefix, or the .deb
# that cpack makes, unpacked. Checks the layout (the program with its Bmp/,
# Wav/ and Midi/ in lib/kestravo/, the kestravo command in bin/, the desktop
# entry and the icon), then starts the installed command under Xvfb from
# another directory and waits for the title.
#
#   install_test.sh BUILD_DIR KESTRAVO_HEADLESS E2E_CHECK WORKDIR install|deb
set -euo pipefail
BUILD=$1 E2E_HEADLESS=$2 E2E_CHECK=$3 E2E_WORK=$4 HOW=$5
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=lib.sh
. "$here/lib.sh"
# shellcheck source=references.sh
. "$here/references.sh"

e2e_begin
need_assets "$BUILD/kestravo"
case "$HOW" in
  install)
    root="$E2E_WORK/prefix"
    say "cmake --install into $root"
    cmake --install "$BUILD" --prefix "$root" >"$E2E_WORK/install.log" 2>&1 ||
      fail "cmake --install failed (see $E2E_WORK/install.log)"
    ;;
  deb)
    say "cpack -G DEB"
    (cd "$E2E_WORK" && cpack -G DEB --config "$BUILD/CPackConfig.cmake" -B "$E2E_WORK/pkg") \
      >"$E2E_WORK/cpack.log" 2>&1 || fail "cpack failed (see $E2E_WORK/cpack.log)"
    deb=$(ls "$E2E_WORK"/pkg/*.deb 2>/dev/null | head -n 1)
    [ -n "$deb" ] || fail "cpack made no .deb (see $E2E_WORK/cpack.log)"
    say "made $(basename "$deb")"
    dpkg-deb --info "$deb" >"$E2E_WORK/deb-info.txt"
    depends=$(dpkg-deb --field "$deb" Depends)
    say "Depends: $depends"
    for need in libsdl2 libfluidsynth soundfont; do
      case "$depends" in *"$need"*) ;; *) fail "the package does not depend on $need" ;; esac
    done
    [ "$(dpkg-deb --field "$deb" Package)" = kestravo ] || fail "the package is not called kestravo"
    root="$E2E_WORK/root"
    dpkg-deb -x "$deb" "$root"
    root="$root/usr"
    ;;
  *) fail "unknown way of installing: $HOW" ;;
esac

# The layout.
[ -x "$root/lib/kestravo/kestravo" ] || fail "no lib/kestravo/kestravo"
for dir in Bmp Wav Midi; do
  [ -d "$root/lib/kestravo/$dir" ] || fail "no lib/kestravo/$dir/"
done
[ -f "$root/lib/kestravo/Midi/001.mid" ] || fail "no lib/kestravo/Midi/001.mid"
[ -f "$root/lib/kestravo/Bmp/Title.bmp" ] || fail "no lib/kestravo/Bmp/Title.bmp"
[ -L "$root/bin/kestravo" ] || fail "bin/kestravo is not a symlink"
[ "$(readlink -f "$root/bin/kestravo")" = "$(readlink -f "$root/lib/kestravo/kestravo")" ] ||
  fail "bin/kestravo does not lead to lib/kestravo/kestravo"
desktop="$root/share/applications/kestravo.desktop"
[ -f "$desktop" ] || fail "no share/applications/kestravo.desktop"
grep -qx 'Type=Application' "$desktop" || fail "the desktop entry is not an application"
grep -qx 'Icon=kestravo' "$desktop" || fail "the desktop entry names no kestravo icon"
launcher=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
[ -n "$launcher" ] || fail "the desktop entry runs nothing"
icons=$(ls "$root"/share/icons/hicolor/*/apps/kestravo.png 2>/dev/null | wc -l)
[ "$icons" -gt 0 ] || fail "no icon in share/icons/hicolor"
say "layout: lib/kestravo with its assets, bin/kestravo, the desktop entry, $icons icon sizes"

REFS="$E2E_WORK/refs"
title_references "$REFS"
start_xvfb
if [ "$HOW" = install ]; then
  # Through the command in bin/, from a directory of its own: the game must
  # find its assets beside the real program and keep Set.giw where it started.
  exe="$root/bin/kestravo"
  saves="$E2E_WORK/run"
else
  # Through the desktop entry's launcher, which keeps the high score in the
  # player's data directory.
  exe="$root/${launcher#/usr/}"
  [ -x "$exe" ] || fail "the desktop entry runs $launcher, which the package does not hold"
  export HOME="$E2E_WORK/home"
  unset XDG_DATA_HOME
  mkdir -p "$HOME"
  saves="$HOME/.local/share/kestravo"
fi
start_game "$exe" "$E2E_WORK/run"
wait_for_window
wait_for_screen "title" "$E2E_WAIT" "$REFS/title-dim.png" "$REFS/title-lit.png"
check_window_covers_screen
tap_key Escape
wait_for_exit
[ "$GAME_STATUS" = 0 ] || fail "the installed game ended with status $GAME_STATUS"
check_saved "$saves" 64000000
say PASS
