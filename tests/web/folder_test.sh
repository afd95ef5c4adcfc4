#!/usr/bin/env bash
# The browser game's folder carries the licence (LICENSE.txt, the project's
# LICENSE) and its page shows the version of project() in CMakeLists.txt.
#
#   folder_test.sh WEB_BUILD
set -euo pipefail
web=$1
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
fail() { echo "FAIL: $*" >&2; exit 1; }
cmp -s "$web/LICENSE.txt" "$source_dir/LICENSE" || fail "$web/LICENSE.txt is not the project's LICENSE"
version=$(sed -n 's/^project(kestravo VERSION \([0-9.]*\).*/\1/p' "$source_dir/CMakeLists.txt")
grep -q "KESTRAVO $version · free software under the <a href=\"LICENSE.txt\">MIT licence</a>" "$web/index.html" ||
  fail "the page does not show the version $version and the licence"
echo "PASS: LICENSE.txt beside the page, which shows KESTRAVO $version"
