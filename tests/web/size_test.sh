#!/usr/bin/env bash
# What a player's browser downloads for the game, compressed as a web server
# sends it: kestravo.wasm and kestravo.js, gzip, under 1 MB in all.
#
#   size_test.sh WEB_BUILD
set -euo pipefail
dir=$1
limit=$((1024 * 1024))
total=0
for file in kestravo.wasm kestravo.js; do
  [ -f "$dir/$file" ] || { echo "no $dir/$file" >&2; exit 1; }
  size=$(gzip -9 -c "$dir/$file" | wc -c)
  echo "$file: $(stat -c %s "$dir/$file") bytes, $size gzipped"
  total=$((total + size))
done
echo "together $total bytes gzipped (limit $limit)"
[ "$total" -lt "$limit" ]
