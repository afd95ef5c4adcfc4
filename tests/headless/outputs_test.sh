#!/usr/bin/env bash
# The runner's outputs: a missing frames directory is made; a trace, frames
# directory or audio file that cannot be written ends the run with status 2
# and the reason, before the game starts where that can be known (nothing in
# the trace) and as soon as a write fails otherwise.
#
#   outputs_test.sh KESTRAVO_HEADLESS WORKDIR
set -u
headless=$1 work=$2
rm -rf "$work" && mkdir -p "$work"
cd "$work" || exit 1
printf 'frame 3\nat 200 end\n' >run.script
: >a-file
failures=0
bad() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# A missing directory, parents included, is made and holds the frame.
"$headless" run.script --trace ok.jsonl --frames new/frames --audio ok.wav 2>ok.err
status=$?
[ "$status" = 0 ] || bad "a run into new/frames ended with $status: $(cat ok.err)"
[ -s new/frames/pass-000003.png ] || bad "no new/frames/pass-000003.png"
grep -q '"event":"exit"' ok.jsonl || bad "the trace of the good run has no exit record"

# name | arguments | text the reason must hold | must nothing have run
cases=(
  "frames into a file|--trace t.jsonl --frames a-file|a-file: Not a directory|before"
  "frames under a file|--trace t.jsonl --frames a-file/frames|a-file/frames: Not a directory|before"
  "trace in a missing directory|--trace missing/t.jsonl|missing/t.jsonl: No such file|before"
  "audio in a missing directory|--trace t.jsonl --audio missing/a.wav|missing/a.wav: No such file|before"
  "trace on a full disk|--trace /dev/full|/dev/full: No space left|during"
  "audio on a full disk|--trace t.jsonl --audio /dev/full|/dev/full: No space left|during"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r name args reason when <<<"$entry"
  rm -f t.jsonl err
  # shellcheck disable=SC2086
  "$headless" run.script $args 2>err
  status=$?
  [ "$status" = 2 ] || bad "$name: exit status $status, expected 2"
  [ "$(wc -l <err)" = 1 ] && grep -q "cannot write .*$reason" err || bad "$name: the reason is not given: $(cat err)"
  if [ "$when" = before ] && [ -s t.jsonl ]; then bad "$name: the game ran ($(wc -l <t.jsonl) trace lines)"; fi
  if [ "$when" = during ] && [ -f t.jsonl ] && grep -q '"event":"exit"' t.jsonl; then
    bad "$name: the run went on to its end"
  fi
done
[ "$failures" = 0 ] || exit 1
echo "PASS"
