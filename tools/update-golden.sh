#!/usr/bin/env bash
# Rewrites the goldens of tests/scripts from the current build: each script's
# trace, and the frames of the scripts that keep golden frames (those with a
# NAME.frames directory; make one to give a script golden frames). A frame is
# rewritten only when its pixels changed.
# Usage: tools/update-golden.sh [BUILD_DIR] [NAME...]
# Read `git diff tests/scripts` afterwards and look at every changed frame:
# each change must be explained in its commit.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd); shift || true
for script in "$root"/tests/scripts/*.script; do
  name=$(basename "$script" .script)
  if [ $# -gt 0 ] && ! printf '%s\n' "$@" | grep -qx "$name"; then continue; fi
  "$root/tests/run_script.sh" "$script" "$build/tests/script-runs/update/$name" \
    "$build/tests/kestravo-frame-compare" --update -- "$build/kestravo-headless" && echo "updated $name"
done
