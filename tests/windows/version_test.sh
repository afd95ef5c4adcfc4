#!/usr/bin/env bash
# The version of project() in CMakeLists.txt in the Windows release: the
# version resources of its programs (FileVersion, ProductVersion, the
# copyright), the names of the zip and the installer, and the installer's
# licence page.
#
#   version_test.sh BUILD_WIN
set -euo pipefail
win=$1
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
fail() { echo "FAIL: $*" >&2; exit 1; }
version=$(sed -n 's/^project(kestravo VERSION \([0-9.]*\).*/\1/p' "$source_dir/CMakeLists.txt")
# Every program of the release carries it: the game, the scripted runner
# and the installer (whose uninstaller is made from it). The resource's
# strings are UTF-16: each name, then its value.
for program in kestravo.exe kestravo-headless.exe "kestravo-$version-win64.exe"; do
  texts=$(strings -el "$win/$program")
  for name in FileVersion ProductVersion; do
    value=$(grep -x -A1 "$name" <<<"$texts" | sed -n 2p)
    [ "$value" = "$version" ] || fail "$program's $name is '$value', not $version"
  done
  grep -x -A1 LegalCopyright <<<"$texts" | grep -qx 'Copyright (c) 2026 The KESTRAVO developers' ||
    fail "$program's version resource names no copyright"
done
for file in "kestravo-$version-win64.zip" "kestravo-$version-win64.exe"; do
  [ -f "$win/$file" ] || fail "no $file in $win"
done
# The installer shows the licence: its script, as cpack wrote it, has the page.
script="$win/_CPack_Packages/win64/NSIS/project.nsi"
[ -f "$script" ] || fail "no installer script $script (tools/dev.sh windows makes it)"
grep -q '^ *!insertmacro MUI_PAGE_LICENSE ".*LICENSE"' "$script" || fail "the installer shows no licence page"
echo "PASS: kestravo.exe, kestravo-headless.exe, the zip and the installer are version $version; the installer shows the licence"
