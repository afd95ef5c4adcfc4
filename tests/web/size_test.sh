#!/usr/bin/env bash
# The web site the build makes, as a host serves it: only what a site needs
# (no build internals), below 700 kB in all with no compression by the
# server (the module and its script are stored gzipped), and the zip of the
# same files with index.html at its root.
#
#   size_test.sh WEB_BUILD
set -euo pipefail
dir=$1/site
zip=$1/kestravo-web.zip
limit=$((700 * 1000))
# (in the C locale's order, capitals first)
expected="LICENSE.txt favicon.png icon-192.png icon-512.png index.html kestravo.js.gz kestravo.wasm.gz manifest.webmanifest sw.js"
[ -d "$dir" ] || { echo "no $dir" >&2; exit 1; }
found=$(cd "$dir" && find . -mindepth 1 -printf '%P\n' | LC_ALL=C sort | tr '\n' ' ' | sed 's/ $//')
[ "$found" = "$expected" ] || { echo "the site holds: $found (expected: $expected)" >&2; exit 1; }
total=0
for file in $expected; do
  size=$(stat -c %s "$dir/$file")
  echo "$file: $size bytes"
  total=$((total + size))
done
echo "together $total bytes (limit $limit)"
[ "$total" -lt "$limit" ]
in_zip=$(unzip -Z1 "$zip" | LC_ALL=C sort | tr '\n' ' ' | sed 's/ $//')
[ "$in_zip" = "$expected" ] || { echo "the zip holds: $in_zip (expected: $expected)" >&2; exit 1; }
echo "the zip holds the same files, index.html at its root"
