#!/usr/bin/env bash
# A runner built without a General MIDI synthesizer refuses a script that
# names a soundfont (it would play the music on another synthesizer and give
# another trace): exit status 2, the line and the reason. `soundfont none`
# is no soundfont and runs.
#
#   soundfont_refused.sh WORKDIR -- RUNNER...
set -u
work=$1
shift
[ "${1:-}" = -- ] && shift
rm -rf "$work" && mkdir -p "$work"
printf 'limit 2\nsoundfont /usr/share/sounds/sf2/TimGM6mb.sf2\n' > "$work/named.script"
printf 'soundfont none\nlimit 2\n' > "$work/none.script"
(cd "$work" && "$@" named.script --trace named.jsonl 2> named.err)
status=$?
if [ "$status" != 2 ]; then
  echo "a soundfont named: exit status $status, expected 2" >&2
  exit 1
fi
if ! grep -q 'named.script: line 2: soundfont: this build has no General MIDI synthesizer' "$work/named.err"; then
  echo "a soundfont named: no reason given:" >&2
  cat "$work/named.err" >&2
  exit 1
fi
(cd "$work" && "$@" none.script --trace none.jsonl 2> none.err)
status=$?
if [ "$status" != 3 ]; then
  echo "soundfont none: exit status $status, expected 3 (the pass limit)" >&2
  cat "$work/none.err" >&2
  exit 1
fi
