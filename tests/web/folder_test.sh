#!/usr/bin/env bash
# The browser game's site and its zip carry the licence (LICENSE.txt, the
# project's LICENSE), and the page shows the version of project() in
# CMakeLists.txt.
#
#   folder_test.sh SITE_DIR SITE_ZIP
set -euo pipefail
site=$1 zip=$2
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
fail() { echo "FAIL: $*" >&2; exit 1; }
cmp -s "$site/LICENSE.txt" "$source_dir/LICENSE" || fail "$site/LICENSE.txt is not the project's LICENSE"
unzip -p "$zip" LICENSE.txt | cmp -s - "$source_dir/LICENSE" || fail "$zip holds no LICENSE.txt with the project's licence"
version=$(sed -n 's/^project(kestravo VERSION \([0-9.]*\).*/\1/p' "$source_dir/CMakeLists.txt")
grep -q "KESTRAVO $version · free software under the <a href=\"LICENSE.txt\">MIT licence</a>" "$site/index.html" ||
  fail "the page does not show the version $version and the licence"
echo "PASS: LICENSE.txt in the site and its zip; the page shows KESTRAVO $version"
