#!/usr/bin/env bash
# One entry point for setting up, building, playing and testing KESTRAVO on
# Debian 12.
#
#   tools/dev.sh play    install what is missing, build, start the game
#   tools/dev.sh test    install what is missing, build, run every test
#   tools/dev.sh setup   only install what is missing
#   tools/dev.sh build   only build (into build/)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${KESTRAVO_BUILD_DIR:-$root/build}
jobs=$(nproc 2>/dev/null || echo 2)

packages=(
  build-essential cmake ninja-build pkg-config git xxd
  libsdl2-dev libfluidsynth-dev libpng-dev
  fluid-soundfont-gm timgm6mb-soundfont
  libgtest-dev libbenchmark-dev
  xvfb xauth xdotool x11-apps imagemagick
  clang libclang-rt-14-dev valgrind sox
)

setup() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

build() {
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$build" -j "$jobs"
}

run_tests() {
  ctest --test-dir "$build" --output-on-failure -j "$jobs"
}

case "${1:-}" in
  setup) setup ;;
  build) setup; build ;;
  play) setup; build; exec "$build/kestravo" ;;
  test) setup; build; run_tests ;;
  *) sed -n '2,9p' "$0"; exit 2 ;;
esac
