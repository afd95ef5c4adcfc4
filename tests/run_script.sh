#!/usr/bin/env bash
# Runs one headless script and compares what it wrote with the goldens beside
# it: NAME.trace byte for byte, and, where the directory NAME.frames exists,
# every frame the run wrote with the frame of the same name there, by decoded
# pixels (other builds of the runner encode PNG files differently).
#
#   run_script.sh SCRIPT WORKDIR COMPARE [--update] -- RUNNER...
#
# RUNNER is the command that runs kestravo-headless: its path, after an
# emulator or loader where one is needed (qemu-aarch64 -L ..., wine, node).
# It runs in WORKDIR with only relative paths on its command line: a copy of
# the script, trace.jsonl, frames/, Set.giw. COMPARE is kestravo-frame-compare.
# --update rewrites the goldens from the run instead: the trace, and the
# frames whose pixels changed (a script takes golden frames once its
# NAME.frames directory exists).
#
# The script's own comment lines may set up the run:
#   #! args: --no-resources          extra command-line arguments
#   #! exit: 3                       expected exit status (default 0)
#   #! settings: 2c010000            bytes of Set.giw before the run (hex)
#   #! no-settings                   start without a Set.giw (the default)
set -u
script=$1 work=$2 compare=$3
shift 3
mode=
if [ "${1:-}" = --update ]; then mode=--update; shift; fi
if [ "${1:-}" != -- ] || [ $# -lt 2 ]; then
  echo "usage: run_script.sh SCRIPT WORKDIR COMPARE [--update] -- RUNNER..." >&2
  exit 2
fi
shift
runner=("$@")
golden=${script%.script}.trace
golden_frames=${script%.script}.frames

rm -rf "$work" && mkdir -p "$work/frames"
cp "$script" "$work/run.script"
args=$(sed -n 's/^#! args: *//p' "$script")
expect=$(sed -n 's/^#! exit: *//p' "$script"); expect=${expect:-0}
settings=$(sed -n 's/^#! settings: *//p' "$script")
if [ -n "$settings" ]; then
  printf '%s' "$settings" | xxd -r -p > "$work/Set.giw"
fi
# shellcheck disable=SC2086
(cd "$work" && "${runner[@]}" run.script --trace trace.jsonl --frames frames $args)
status=$?
if [ "$status" != "$expect" ]; then
  echo "exit status $status, expected $expect" >&2
  exit 1
fi

frame_names() { (cd "$1" 2>/dev/null && ls -1 -- pass-*.png 2>/dev/null); }

if [ "$mode" = --update ]; then
  cp "$work/trace.jsonl" "$golden"
  [ -d "$golden_frames" ] || exit 0
  for old in $(frame_names "$golden_frames"); do
    [ -f "$work/frames/$old" ] || { rm "$golden_frames/$old"; echo "removed $golden_frames/$old"; }
  done
  for new in $(frame_names "$work/frames"); do
    if [ ! -f "$golden_frames/$new" ] || ! "$compare" "$golden_frames/$new" "$work/frames/$new" >/dev/null; then
      cp "$work/frames/$new" "$golden_frames/$new" && echo "wrote $golden_frames/$new"
    fi
  done
  exit 0
fi

failed=0
if ! cmp -s "$golden" "$work/trace.jsonl"; then
  diff -u "$golden" "$work/trace.jsonl" > "$work/trace.diff"
  head -40 "$work/trace.diff" >&2
  echo "trace differs from $golden (full diff: $work/trace.diff)" >&2
  failed=1
fi
if [ -d "$golden_frames" ]; then
  expected=$(frame_names "$golden_frames") actual=$(frame_names "$work/frames")
  if [ "$expected" != "$actual" ]; then
    echo "the run wrote frames [$(echo $actual)], the goldens are [$(echo $expected)]" >&2
    failed=1
  fi
  for name in $expected; do
    [ -f "$work/frames/$name" ] || continue
    if ! report=$("$compare" "$golden_frames/$name" "$work/frames/$name" --diff "$work/diff-$name" 2>&1); then
      printf 'frame %s differs from %s:\n%s\n(marked: %s)\n' "$name" "$golden_frames/$name" "$report" \
        "$work/diff-$name" >&2
      failed=1
    fi
  done
fi
exit $failed
