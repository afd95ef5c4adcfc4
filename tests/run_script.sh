#!/usr/bin/env bash
# Runs one headless script and compares its trace with the golden trace.
#
#   run_script.sh HEADLESS SCRIPT GOLDEN WORKDIR [--update]
#
# The script's own comment lines may set up the run:
#   #! args: --no-resources          extra command-line arguments
#   #! exit: 3                       expected exit status (default 0)
#   #! settings: 2c010000            bytes of Set.giw before the run (hex)
#   #! no-settings                   start without a Set.giw (the default)
set -u
headless=$1 script=$2 golden=$3 work=$4 mode=${5:-}
rm -rf "$work" && mkdir -p "$work/frames"
args=$(sed -n 's/^#! args: *//p' "$script")
expect=$(sed -n 's/^#! exit: *//p' "$script"); expect=${expect:-0}
settings=$(sed -n 's/^#! settings: *//p' "$script")
if [ -n "$settings" ]; then
  printf '%s' "$settings" | xxd -r -p > "$work/Set.giw"
fi
script_abs=$(cd "$(dirname "$script")" && pwd)/$(basename "$script")
# shellcheck disable=SC2086
(cd "$work" && "$headless" "$script_abs" --trace trace.jsonl --frames frames $args)
status=$?
if [ "$status" != "$expect" ]; then
  echo "exit status $status, expected $expect" >&2
  exit 1
fi
if [ "$mode" = "--update" ]; then
  cp "$work/trace.jsonl" "$golden"
  exit 0
fi
if ! diff -u "$golden" "$work/trace.jsonl" > "$work/trace.diff"; then
  head -40 "$work/trace.diff" >&2
  echo "trace differs from $golden (full diff: $work/trace.diff)" >&2
  exit 1
fi
