#!/usr/bin/env bash
# Runs the fuzz targets of a build configured with -DKESTRAVO_FUZZ=ON.
#
#   fuzz/run.sh [-j N] BUILD_DIR [SECONDS] [NAME...]  fuzz each target for SECONDS (default 30),
#                                                     N targets at a time (default 1)
#   fuzz/run.sh --replay BUILD_DIR [NAME...]   run every seed, found input and regression input once
#
# NAME is a target without its fuzz_ prefix (settings_file, script, ...); by
# default every fuzz_* program of the build. Seeds: the hand-made files of
# fuzz/corpus/<seed set>, plus what the build and the tree hold of the same
# kind (generated pictures, waves and music; the test scripts). Regression
# inputs: fuzz/regressions/NAME. Found inputs: what earlier runs added to
# BUILD_DIR/fuzz-runs/NAME/corpus. Anything a run finds (crash,
# leak, undefined behaviour, time-out, memory blow-up) is kept as
# BUILD_DIR/fuzz-runs/NAME/crash-* (or leak-, timeout-, oom-) and fails the run;
# replay it with BUILD_DIR/fuzz/fuzz_NAME FILE.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
replay=0
if [ "${1:-}" = "--replay" ]; then replay=1; shift; fi
at_once=1
if [ "${1:-}" = "-j" ] && [[ "${2:-}" =~ ^[1-9][0-9]*$ ]]; then at_once=$2; shift 2; fi
[ $# -ge 1 ] || { sed -n '2,18p' "$0"; exit 2; }
build=$(cd "$1" && pwd) || exit 2
shift
seconds=30
if [ $replay = 0 ] && [[ "${1:-}" =~ ^[0-9]+$ ]]; then seconds=$1; shift; fi

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:check_initialization_order=1:strict_string_checks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/tests/reliability/lsan.supp:print_suppressions=0}

# The kind of input each target reads, naming its seed set in fuzz/corpus.
seed_set() {
  case $1 in
    bmp_file|bitmap_loader) echo bitmap ;;
    wave_file|wave_resource) echo wave ;;
    midi_file) echo midi ;;
    *) echo "$1" ;;
  esac
}

# Generated files of that kind, from the build and the tree.
generated_seeds() {
  case $1 in
    bitmap) find "$build" -path "$build/fuzz-runs" -prune -o -name '*.bmp' -type f -print ;;
    wave) find "$build" -path "$build/fuzz-runs" -prune -o -name '*.wav' -type f -print ;;
    midi) find "$build" -path "$build/fuzz-runs" -prune -o -name '*.mid' -type f -print ;;
    script) find "$root/tests" -name '*.script' -type f ;;
    replay_file) find "$root/tests/replays" -name '*.kreplay' -type f ;;
  esac
}

# Collects the seeds of one target into DIR, one file per content (the
# build holds several copies of the same assets).
gather_seeds() {
  local name=$1 dir=$2 set file
  set=$(seed_set "$name")
  rm -rf "$dir" && mkdir -p "$dir"
  { [ -d "$root/fuzz/corpus/$set" ] && find "$root/fuzz/corpus/$set" -type f
    generated_seeds "$set" | sort | head -500
  } | while read -r file; do
    cp "$file" "$dir/$(md5sum <"$file" | cut -c1-12)-$(basename "$file")"
  done
}

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for program in "$build"/fuzz/fuzz_*; do
    [ -x "$program" ] && targets+=("${program##*/fuzz_}")
  done
fi
[ ${#targets[@]} -gt 0 ] || { echo "no fuzz targets in $build/fuzz (configure with -DKESTRAVO_FUZZ=ON)" >&2; exit 2; }

# One target: its replay or its fuzz run. Prints what it did; returns 1 on a
# finding.
run_target() {
  local name=$1 program=$build/fuzz/fuzz_$1 work=$build/fuzz-runs/$1
  [ -x "$program" ] || { echo "$name: no program $program" >&2; return 1; }
  mkdir -p "$work/corpus"
  gather_seeds "$name" "$work/seeds"
  local regressions=$root/fuzz/regressions/$name
  if [ $replay = 1 ]; then
    local inputs=("$work"/seeds/* "$work"/corpus/*) existing=() f
    [ -d "$regressions" ] && inputs+=("$regressions"/*)
    for f in "${inputs[@]}"; do [ -f "$f" ] && existing+=("$f"); done
    if [ ${#existing[@]} -eq 0 ]; then echo "$name: nothing to replay"; return 0; fi
    if "$program" -timeout=60 -rss_limit_mb=2048 "${existing[@]}" > "$work/replay.log" 2>&1; then
      echo "$name: ${#existing[@]} inputs replayed"
    else
      tail -60 "$work/replay.log" >&2
      echo "$name: FAILED on replay (log: $work/replay.log)" >&2
      return 1
    fi
    return 0
  fi
  local dirs=("$work/corpus" "$work/seeds")
  [ -d "$regressions" ] && dirs+=("$regressions")
  echo "$name: fuzzing for ${seconds}s"
  if "$program" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -print_final_stats=1 \
       -artifact_prefix="$work/" "${dirs[@]}" > "$work/fuzz.log" 2>&1; then
    grep -E '^stat::number_of_executed_units|^stat::new_units_added' "$work/fuzz.log" |
      sed "s/^/$name: /"
  else
    tail -80 "$work/fuzz.log" >&2
    echo "$name: FAILED (log: $work/fuzz.log; input: $(ls "$work"/crash-* "$work"/leak-* "$work"/timeout-* "$work"/oom-* 2>/dev/null | head -1))" >&2
    return 1
  fi
}

# The targets, at_once at a time; each one's outcome is a file in results/.
results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT
running=0
for name in "${targets[@]}"; do
  if [ "$running" -ge "$at_once" ]; then wait -n || true; running=$((running - 1)); fi
  { run_target "$name" > "$results/$name.out" 2>&1; echo $? > "$results/$name.status"; cat "$results/$name.out"; } &
  running=$((running + 1))
done
wait
failed=()
for name in "${targets[@]}"; do
  [ "$(cat "$results/$name.status" 2>/dev/null)" = 0 ] || failed+=("$name")
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz targets that failed: ${failed[*]}" >&2
  exit 1
fi
echo "fuzz: ${#targets[@]} passed, 0 failed"
