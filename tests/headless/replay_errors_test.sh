#!/usr/bin/env bash
# The runner's --replay with files that are not a whole recording of this
# game: each ends with exit status 2 and one line saying why; a recording
# cut short replays its whole passes first.
#
#   replay_errors_test.sh KESTRAVO_HEADLESS WORKDIR RECORDING
set -u
runner=$1 work=$2 recording=$3
rm -rf "$work" && mkdir -p "$work"
cd "$work" || exit 1
failed=0

# expect NAME FILE REASON: exit status 2 and REASON on standard error.
expect() {
  local name=$1 file=$2 reason=$3 status
  "$runner" --replay "$file" --trace "$name.trace" 2>"$name.err"
  status=$?
  if [ "$status" != 2 ] || ! grep -qF "$reason" "$name.err"; then
    echo "FAIL $name: status $status, expected 2 with '$reason'; said: $(cat "$name.err")"
    failed=1
  else
    echo "ok   $name: $(cat "$name.err")"
  fi
}

printf 'at 5 end\n' >plain.script
cp "$recording" whole.kreplay
size=$(stat -c %s whole.kreplay)
expect missing no-such.kreplay "no-such.kreplay: No such file or directory"
expect foreign plain.script "not a KESTRAVO replay"
{ head -c 16 whole.kreplay; printf '\x07'; tail -c +18 whole.kreplay; } >later.kreplay
expect later later.kreplay "a replay of a later format than this game reads"
python3 - "$size" <<'PY'
import sys
data = bytearray(open("whole.kreplay", "rb").read())
data[int(sys.argv[1]) // 2] ^= 0x20
open("damaged.kreplay", "wb").write(data)
PY
expect damaged damaged.kreplay "damaged: a chunk's checksum does not match"
head -c $((size / 2)) whole.kreplay >cut.kreplay
expect cut cut.kreplay "it was cut short before the game ended"
# What a crash leaves is still worth watching: the passes up to the cut.
passes=$(grep -c '^{"pass":[0-9]*,"t"' cut.trace || true)
if [ "${passes:-0}" -lt 100 ]; then
  echo "FAIL cut: only ${passes:-0} passes replayed before the cut"
  failed=1
fi
exit $failed
