#!/usr/bin/env bash
# The installed game: `cmake --install --strip` into a temporary prefix, or
# the .deb that cpack makes, checked by lintian and unpacked. Checks the
# layout (the program, stripped, with its Bmp/, Wav/ and Midi/ in
# lib/games/kestravo/, the kestravo command in games/, the desktop entry, the
# icons at every size, the AppStream metainfo, the compressed manual page,
# the player's documents), then starts the
# installed command under Xvfb from another directory and waits for the title.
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
    cmake --install "$BUILD" --prefix "$root" --strip >"$E2E_WORK/install.log" 2>&1 ||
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
    [ "$(dpkg-deb --field "$deb" Section)" = games ] || fail "the package is not in section games"
    # The version of project() in CMakeLists.txt, Debian revision 1.
    version=$(sed -n 's/^project(kestravo VERSION \([0-9.]*\).*/\1/p' "$here/../../CMakeLists.txt")
    [ "$(dpkg-deb --field "$deb" Version)" = "$version-1" ] ||
      fail "the package's version is $(dpkg-deb --field "$deb" Version), not $version-1"
    # Debian's own checks: no error and no warning (an override needs its
    # reason beside it in the source).
    if ! lintian --fail-on error,warning --tag-display-limit 0 "$deb" >"$E2E_WORK/lintian.log" 2>&1; then
      cat "$E2E_WORK/lintian.log"
      fail "lintian finds fault with the package (see $E2E_WORK/lintian.log)"
    fi
    say "lintian: no error, no warning"
    root="$E2E_WORK/root"
    dpkg-deb -x "$deb" "$root"
    root="$root/usr"
    ;;
  *) fail "unknown way of installing: $HOW" ;;
esac

# The layout.
private=lib/games/kestravo
[ -x "$root/$private/kestravo" ] || fail "no $private/kestravo"
for dir in Bmp Wav Midi; do
  [ -d "$root/$private/$dir" ] || fail "no $private/$dir/"
done
[ -f "$root/$private/Midi/001.mid" ] || fail "no $private/Midi/001.mid"
[ -f "$root/$private/Bmp/Title.bmp" ] || fail "no $private/Bmp/Title.bmp"
[ -L "$root/games/kestravo" ] || fail "games/kestravo is not a symlink"
[ "$(readlink -f "$root/games/kestravo")" = "$(readlink -f "$root/$private/kestravo")" ] ||
  fail "games/kestravo does not lead to $private/kestravo"
if readelf -S "$root/$private/kestravo" | grep -q '\.debug_info'; then fail "the installed program is not stripped"; fi
[ -f "$root/share/man/man6/kestravo.6.gz" ] || fail "no compressed manual page"
docs=$(cd "$root/share/doc/kestravo" && find . -type f | sort | tr '\n' ' ')
for doc in ./README.md ./copyright ./changelog.Debian.gz ./docs/CONTROLS.md; do
  case " $docs" in *" $doc "*) ;; *) fail "no $doc among the documents: $docs" ;; esac
done
case "$docs" in *ARCHITECTURE* | *PERFORMANCE* | *RELIABILITY* | *.script*) fail "developers' notes among the player's documents: $docs" ;; esac
desktop="$root/share/applications/kestravo.desktop"
[ -f "$desktop" ] || fail "no share/applications/kestravo.desktop"
grep -qx 'Type=Application' "$desktop" || fail "the desktop entry is not an application"
grep -qx 'Icon=kestravo' "$desktop" || fail "the desktop entry names no kestravo icon"
launcher=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop" | head -n 1)
[ -n "$launcher" ] || fail "the desktop entry runs nothing"
desktop-file-validate "$desktop" || fail "desktop-file-validate finds fault with the desktop entry"
# The second way to start it, from the entry's menu.
grep -qx 'Actions=window;' "$desktop" || fail "the desktop entry offers no action"
grep -qx "Exec=$launcher --window" "$desktop" || fail "the action \"Play in a window\" does not run $launcher --window"
grep -qx 'Name=Play in a window' "$desktop" || fail "the desktop entry's action is not called \"Play in a window\""
icons=0
for size in 16 22 24 32 48 64 128 256; do
  icon="$root/share/icons/hicolor/${size}x$size/apps/kestravo.png"
  [ -f "$icon" ] || fail "no ${size}x$size icon in share/icons/hicolor"
  # The PNG header's width and height, 4 bytes each from byte 16.
  dimensions=$(od -An -tu1 -j16 -N8 "$icon" | awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4, $5 * 16777216 + $6 * 65536 + $7 * 256 + $8 }')
  [ "$dimensions" = "$size $size" ] || fail "the ${size}x$size icon is $dimensions pixels"
  icons=$((icons + 1))
done

# What software centres show: valid AppStream with no warning, the README's
# screenshots, the releases of NEWS.md up to this version.
metainfo=$(ls "$root"/share/metainfo/*.metainfo.xml 2>/dev/null | head -n 1)
[ -n "$metainfo" ] || fail "no AppStream metainfo in share/metainfo"
if ! appstreamcli validate --no-net --pedantic "$metainfo" >"$E2E_WORK/appstream.log" 2>&1; then
  cat "$E2E_WORK/appstream.log"
  fail "appstreamcli finds fault with $(basename "$metainfo")"
fi
source_dir=$(cd "$here/../.." && pwd)
shown=$(grep -o 'docs/screenshots/[a-z-]*\.png' "$source_dir/README.md" | head -n 3 | sed 's|.*/||' | tr '\n' ' ')
listed=$(sed -n 's|.*<image[^>]*>.*/\([^/<]*\)</image>.*|\1|p' "$metainfo" | tr '\n' ' ')
[ "$listed" = "$shown" ] || fail "the metainfo's screenshots ($listed) are not the README's ($shown)"
version=$(sed -n 's/^project(kestravo VERSION \([0-9.]*\).*/\1/p' "$source_dir/CMakeLists.txt")
newest=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo" | head -n 1)
[ "$newest" = "$version" ] || fail "the metainfo's newest release is $newest, not $version"
for control in keyboard gamepad; do
  grep -q "<control>$control</control>" "$metainfo" || fail "the metainfo does not say the game supports the $control"
done
grep -q '<content_rating type="oars-1.1"' "$metainfo" || fail "the metainfo has no content rating"
say "AppStream: $(basename "$metainfo") valid, $(grep -c '<release ' "$metainfo") releases, screenshots $listed"
say "layout: $private with its assets, games/kestravo, the desktop entry, $icons icon sizes, the documents"

REFS="$E2E_WORK/refs"
title_references "$REFS"
start_xvfb
if [ "$HOW" = install ]; then
  # Through the command in games/, from a directory of its own: the game must
  # find its assets beside the real program and keep Set.giw in the player's
  # data directory, not where it was started.
  exe="$root/games/kestravo"
  export XDG_DATA_HOME="$E2E_WORK/data"
  saves="$XDG_DATA_HOME/kestravo"
else
  # Through the desktop entry's launcher, the same: a relative
  # XDG_DATA_HOME is ignored, as the XDG rules say.
  exe="$root/${launcher#/usr/}"
  [ -x "$exe" ] || fail "the desktop entry runs $launcher, which the package does not hold"
  export HOME="$E2E_WORK/home"
  export XDG_DATA_HOME=relative/data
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
[ ! -e "$E2E_WORK/run/Set.giw" ] || fail "the installed game kept a score where it was started"
[ ! -e "$E2E_WORK/run/relative" ] || fail "the installed game took the relative XDG_DATA_HOME"

if [ "$HOW" = deb ]; then
  # A home that is not there (as for a system account): the game says once
  # that it cannot keep the score, and plays on. As root, /nonexistent could
  # be made; nothing can be made under /proc.
  export HOME=/nonexistent
  [ "$(id -u)" != 0 ] || HOME=/proc/nonexistent
  unset XDG_DATA_HOME
  start_game "$exe" "$E2E_WORK/run-nohome"
  wait_for_window
  wait_for_screen "title without a home" "$E2E_WAIT" "$REFS/title-dim.png" "$REFS/title-lit.png"
  tap_key Escape
  wait_for_exit
  [ "$GAME_STATUS" = 0 ] || fail "the game without a home ended with status $GAME_STATUS"
  # (SDL's disk audio driver, which the tests use, logs its own lines.)
  said=$(grep -v '^CRITICAL: ' "$E2E_WORK/run-nohome/game.log" || true)
  case "$said" in
    "kestravo: the high score cannot be kept in $HOME/.local/share/kestravo: "*) ;;
    *) fail "without a home the game said: $said" ;;
  esac
  [ "$(printf '%s\n' "$said" | wc -l)" = 1 ] || fail "without a home the game said more than one line: $said"
  [ ! -e "$E2E_WORK/run-nohome/Set.giw" ] || fail "without a home the game kept a score where it was started"
  say "without a home: '$said'"
fi
say PASS
