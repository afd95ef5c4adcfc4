#!/usr/bin/env bash
# The source release, as a packager gets it: the tarball that
# `cmake --build build --target package_source` makes holds the checkout's
# files and nothing built, and builds and tests with no git and no network.
# Built twice, in two folders of different names and depths, with no
# SOURCE_DATE_EPOCH set, it gives the same Debian package byte for byte.
#
#   release_test.sh BUILD_DIR WORKDIR
set -euo pipefail
BUILD=$1 WORK=$2
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
jobs=${KESTRAVO_JOBS:-$(nproc)}
say() { echo "[$(date +%H:%M:%S)] $*"; }
fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$WORK"
mkdir -p "$WORK"
unset SOURCE_DATE_EPOCH

say "cpack --config CPackSourceConfig.cmake"
(cd "$WORK" && cpack --config "$BUILD/CPackSourceConfig.cmake" -B "$WORK/source-package") >"$WORK/cpack-source.log" 2>&1 ||
  fail "the source release was not made (see $WORK/cpack-source.log)"
tarball=$(ls "$WORK"/source-package/kestravo-*.tar.xz 2>/dev/null | head -n 1)
[ -n "$tarball" ] || fail "no kestravo-VERSION.tar.xz (see $WORK/cpack-source.log)"
top=$(basename "$tarball" .tar.xz)
say "made $(basename "$tarball"), $(du -k "$tarball" | cut -f1) kB"

# What it holds: every file of the checkout that git would commit, and
# nothing else (no build tree, no node_modules, no saved score).
tar -tJf "$tarball" | grep -v '/$' | sort >"$WORK/tarball.txt"
grep -v "^$top/" "$WORK/tarball.txt" && fail "files outside $top/ in the tarball"
for need in LICENSE NEWS.md README.md CMakeLists.txt packaging/copyright tools/dev.sh; do
  grep -qx "$top/$need" "$WORK/tarball.txt" || fail "the tarball lacks $need"
done
if grep -E "/(CMakeCache\.txt|build\.ninja|node_modules/|Set\.giw)|\.(o|a|so|deb)$" "$WORK/tarball.txt"; then
  fail "build output in the tarball"
fi
if [ -e "$source_dir/.git" ] && command -v git >/dev/null; then
  (cd "$source_dir" && git ls-files --cached --others --exclude-standard) | sed "s|^|$top/|" | sort >"$WORK/checkout.txt"
  if ! diff "$WORK/checkout.txt" "$WORK/tarball.txt" >"$WORK/contents.diff"; then
    cat "$WORK/contents.diff"
    fail "the tarball does not hold the checkout's files (< only in the checkout, > only in the tarball)"
  fi
fi
say "contents: $(wc -l <"$WORK/tarball.txt") files, the checkout's, nothing built"

# No git: a git that fails and says so comes first on the path. No network:
# a network namespace of its own where the system allows one.
mkdir -p "$WORK/no-git"
printf '#!/bin/sh\necho "git $*" >>"%s"\nexit 1\n' "$WORK/git-calls.log" >"$WORK/no-git/git"
chmod +x "$WORK/no-git/git"
isolated=()
# (As root a namespace needs no user mapping, which would change what the
# file-permission tests see.)
if unshare --net true 2>/dev/null; then
  isolated=(unshare --net)
elif unshare --net --map-root-user true 2>/dev/null; then
  isolated=(unshare --net --map-root-user)
else
  say "no network namespace here: building with the network present"
fi
offline() { env PATH="$WORK/no-git:$PATH" "${isolated[@]}" "$@"; }

# Two copies of different names and depths.
first="$WORK/a/$top"
second="$WORK/b/unpacked/elsewhere/$top"
mkdir -p "$WORK/a" "$(dirname "$second")"
tar -xJf "$tarball" -C "$WORK/a"
tar -xJf "$tarball" -C "$(dirname "$second")"

# The first builds everything with its tests and runs those that need no
# X server, Wine or browser; the second builds the game alone.
say "first copy: build with the tests, run them"
offline cmake -S "$first" -B "$first/build" -G Ninja >"$WORK/first-configure.log" 2>&1 ||
  fail "the first copy does not configure (see $WORK/first-configure.log)"
offline cmake --build "$first/build" -j "$jobs" >"$WORK/first-build.log" 2>&1 ||
  fail "the first copy does not build (see $WORK/first-build.log)"
offline ctest --test-dir "$first/build" -j "$jobs" -LE 'e2e|valgrind|aarch64|web|windows|release' \
  >"$WORK/first-ctest.log" 2>&1 || { tail -n 30 "$WORK/first-ctest.log"; fail "the first copy's tests fail (see $WORK/first-ctest.log)"; }
say "first copy: $(grep 'tests passed' "$WORK/first-ctest.log")"
say "second copy: build the game alone"
offline cmake -S "$second" -B "$second/obj" -G Ninja -DKESTRAVO_TESTS=OFF >"$WORK/second-configure.log" 2>&1 ||
  fail "the second copy does not configure (see $WORK/second-configure.log)"
offline cmake --build "$second/obj" -j "$jobs" >"$WORK/second-build.log" 2>&1 ||
  fail "the second copy does not build (see $WORK/second-build.log)"
[ ! -s "$WORK/git-calls.log" ] || fail "the build called git: $(cat "$WORK/git-calls.log")"

for copy in first second; do
  dir=$first/build
  [ "$copy" = second ] && dir=$second/obj
  (cd "$WORK" && offline cpack -G DEB --config "$dir/CPackConfig.cmake" -B "$WORK/$copy-deb") >"$WORK/$copy-cpack.log" 2>&1 ||
    fail "cpack failed for the $copy copy (see $WORK/$copy-cpack.log)"
done
deb_first=$(ls "$WORK"/first-deb/*.deb) deb_second=$(ls "$WORK"/second-deb/*.deb)
if ! cmp "$deb_first" "$deb_second"; then
  for copy in first second; do
    mkdir -p "$WORK/$copy-unpacked"
    dpkg-deb -R "$WORK/$copy-deb/"*.deb "$WORK/$copy-unpacked"
  done
  diff -r "$WORK/first-unpacked" "$WORK/second-unpacked" | head -n 20 || true
  fail "the two builds give different packages"
fi
# The files' time is the newest release's date in NEWS.md (no git here).
stamp=$(dpkg-deb --fsys-tarfile "$deb_first" | tar -tv --full-time | awk 'NR == 1 { print $4 }')
release=$(sed -n 's/^## [0-9.]* (\([0-9-]*\))$/\1/p' "$first/NEWS.md" | head -n 1)
[ "$stamp" = "$release" ] || fail "the package's files are dated $stamp, not the release's $release"
say "the same package from both copies: $(basename "$deb_first"), $(du -k "$deb_first" | cut -f1) kB, files dated $stamp"
say PASS
