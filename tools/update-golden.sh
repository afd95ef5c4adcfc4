#!/usr/bin/env bash
# Rewrites the golden traces of tests/scripts from the current build.
# Usage: tools/update-golden.sh [BUILD_DIR] [NAME...]
# Read `git diff tests/scripts` afterwards: every change must be explained.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd); shift || true
for script in "$root"/tests/scripts/*.script; do
  name=$(basename "$script" .script)
  if [ $# -gt 0 ] && ! printf '%s\n' "$@" | grep -qx "$name"; then continue; fi
  "$root/tests/run_script.sh" "$build/kestravo-headless" "$script" "${script%.script}.trace" \
    "$build/tests/script-runs/$name" --update && echo "updated $name"
done
