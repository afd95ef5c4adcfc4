#!/usr/bin/env bash
# kestravo-headless.exe given a script, a trace and a frames folder named
# outside the system's ANSI code page (Japanese names, which a Western
# Windows cannot spell in it): the run must read and write them all, with the
# same trace and frames as under their plain names.
#
#   wide_names_test.sh WINE_RUN WINE_PREFIX KESTRAVO_HEADLESS_EXE SCRIPT WORKDIR COMPARE
set -u
wine_run=$1 prefix=$2 runner=$3 script=$4 work=$5 compare=$6
golden=${script%.script}.trace golden_frames=${script%.script}.frames
rm -rf "$work" && mkdir -p "$work"
cp "$script" "$work/ゲーム.script"
(cd "$work" && "$wine_run" "$prefix" "$runner" ゲーム.script --trace トレース.jsonl --frames フレーム) ||
  { echo "the run failed (status $?)" >&2; exit 1; }
cmp "$golden" "$work/トレース.jsonl" || { echo "the trace differs from $golden" >&2; exit 1; }
count=0
for frame in "$golden_frames"/pass-*.png; do
  name=$(basename "$frame")
  "$compare" "$frame" "$work/フレーム/$name" || { echo "frame $name differs" >&2; exit 1; }
  count=$((count + 1))
done
[ "$count" -gt 0 ] || { echo "no golden frames in $golden_frames" >&2; exit 1; }
echo "the script, trace and $count frames under Japanese names: the same as the goldens"
