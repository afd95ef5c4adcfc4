#!/usr/bin/env bash
# Replays a recorded game with one build of the headless runner and compares
# its trace with the golden one beside the recording, byte for byte: the
# trace the real game wrote of itself while it was recorded.
#
#   run_replay.sh REPLAY WORKDIR -- RUNNER...
#
# RUNNER is the command that runs kestravo-headless (after an emulator or a
# loader where one is needed); it runs in WORKDIR with relative paths only.
set -u
replay=$1 work=$2
shift 2
if [ "${1:-}" != -- ] || [ $# -lt 2 ]; then
  echo "usage: run_replay.sh REPLAY WORKDIR -- RUNNER..." >&2
  exit 2
fi
shift
golden=${replay%.kreplay}.trace
rm -rf "$work" && mkdir -p "$work"
cp "$replay" "$work/run.kreplay"
(cd "$work" && "$@" --replay run.kreplay --trace trace.jsonl)
status=$?
if [ "$status" != 0 ]; then
  echo "exit status $status, expected 0" >&2
  exit 1
fi
if ! cmp -s "$golden" "$work/trace.jsonl"; then
  echo "the trace differs from $golden:" >&2
  diff "$golden" "$work/trace.jsonl" | head -n 6 >&2
  exit 1
fi
echo "$(wc -l <"$golden") records as recorded"
