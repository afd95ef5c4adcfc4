#!/usr/bin/env bash
# One entry point for setting up, building, playing and testing KESTRAVO on
# Debian 12.
#
#   tools/dev.sh play [OPTIONS]
#                        install what building and playing need, build the
#                        game and its assets (no tests), start the game with
#                        OPTIONS (tools/dev.sh play --window)
#   tools/dev.sh test    install what is missing, then every stage of the
#                        test command in turn (see test_stages below); with
#                        names, only those stages: tools/dev.sh test aarch64
#   tools/dev.sh setup   only install what is missing
#   tools/dev.sh build   only build (into build/)
#   tools/dev.sh bench   build with the benchmarks and run them (bench/run.sh)
#   tools/dev.sh web     build the browser game into build-web/: the web site
#                        to publish in build-web/site/, and the same files in
#                        build-web/kestravo-web.zip
#   tools/dev.sh serve   build it and serve build-web/site/ on 127.0.0.1
#   tools/dev.sh windows cross-build the Windows programs into build-win/
#                        (kestravo.exe, kestravo-headless.exe, the zip and
#                        the installer)
#
# KESTRAVO_JOBS caps the parallel jobs of builds and test runs (default: the
# processors this process may use, fewer where memory is short).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${KESTRAVO_BUILD_DIR:-$root/build}
cpus=$(nproc 2>/dev/null || echo 2)

# What building and playing the game needs (tools/dev.sh play): the compiler,
# CMake and Ninja, SDL2, FluidSynth and libpng, a General MIDI soundfont, and
# the X fonts of the error boxes' texts (the package recommends them too).
play_packages=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libfluidsynth-dev libpng-dev
  fluid-soundfont-gm
  xfonts-base xfonts-intl-japanese
)

# What the tests, the benchmarks and the other platforms' builds need
# besides (every other command).
packages=(
  "${play_packages[@]}"
  git xxd timgm6mb-soundfont
  libgtest-dev libbenchmark-dev
  xvfb xauth xdotool x11-apps x11-xkb-utils imagemagick
  clang libclang-rt-14-dev llvm valgrind sox
  time procps pulseaudio
  qemu-user g++-aarch64-linux-gnu
  lintian icewm x11-utils appstream desktop-file-utils
  emscripten node-acorn chromium
  g++-mingw-w64-x86-64 wine wine64 nsis zip unzip
)

# Installs what is missing of the named packages.
install_missing() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] || install_packages "${missing[@]}"
}

setup_play() {
  install_missing "${play_packages[@]}"
}

setup() {
  local extra=()
  # npm comes with Debian's nodejs or with Node's own packages: ask for
  # Debian's only where there is none.
  command -v npm >/dev/null 2>&1 || extra+=(npm)
  install_missing "${packages[@]}" "${extra[@]}"
}

# The browser tests' driver (puppeteer-core) from the npm registry, the
# versions pinned by tests/web/package-lock.json.
browser_test_setup() {
  local tests_web=$root/tests/web
  if [ ! -f "$tests_web/node_modules/.package-lock.json" ] ||
     [ "$tests_web/package-lock.json" -nt "$tests_web/node_modules/.package-lock.json" ]; then
    (cd "$tests_web" && npm ci --no-audit --no-fund --loglevel=error)
  fi
}

install_packages() {
  local missing=("$@")
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Parallel jobs for work that needs about MB megabytes of memory a job: one
# per processor, fewer where the memory available would not hold them all
# (a sanitized clang build takes over a gigabyte for some files).
jobs_for() {
  local per_job=$1 n=${KESTRAVO_JOBS:-$cpus} available
  available=$(awk '/^MemAvailable:/ { print int($2 / 1024) }' /proc/meminfo 2>/dev/null || echo 0)
  if [ "$available" -gt 0 ] && [ $((available / per_job)) -lt "$n" ]; then n=$((available / per_job)); fi
  [ "$n" -ge 1 ] || n=1
  echo "$n"
}

build() {
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTRAVO_TESTS=ON "$@" >/dev/null
  cmake --build "$build" -j "$(jobs_for 800)"
}

# Only the game and its assets. A new build tree leaves the tests out (their
# packages are not installed for playing); one that tools/dev.sh test has
# set up keeps them, for the next test run.
build_game() {
  if [ -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" >/dev/null
  else
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTRAVO_TESTS=OFF >/dev/null
  fi
  cmake --build "$build" -j "$(jobs_for 800)" --target kestravo
}

# The Windows programs, cross-built with mingw-w64, and their packages.
windows_build=${KESTRAVO_WINDOWS_DIR:-$root/build-win}
# The cross builds run an asset generator built for this machine. On their
# own they each build one; the test stages give them the plain build's, whose
# output is the same byte for byte, rather than build it three times more.
host_assetgen=
use_plain_assetgen() {
  [ -f "$build/CMakeCache.txt" ] || return 0
  cmake --build "$build" --target kestravo-assetgen -j "$(jobs_for 800)" >/dev/null
  host_assetgen=$build/tools/kestravo-assetgen
}
build_windows() {
  cmake -S "$root" -B "$windows_build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" -DKESTRAVO_HOST_ASSETGEN="$host_assetgen" >/dev/null
  cmake --build "$windows_build" -j "$(jobs_for 800)"
  (cd "$windows_build" && cpack -G "ZIP;NSIS" >/dev/null)
}

# --- The stages of `tools/dev.sh test` ---------------------------------------
# Each stage is a function test_NAME; test_stages lists them in order. A new
# stage (another platform's build and its tests) is one more function and one
# more name in the list. Every test runs once where it can fail: the plain
# build runs them all; the sanitized build what the sanitizers look into.

test_stages=(plain aarch64 web windows sanitized fuzz)

# The plain build (gcc) and every test of it: unit tests, scripted runs with
# their golden traces, the end-to-end tests of the real game under Xvfb, the
# valgrind runs.
test_plain() {
  build
  ctest --test-dir "$build" --output-on-failure -j "$(jobs_for 400)" -LE 'aarch64|web|windows'
}

# The unit tests, the scripted headless runs and one replay of every fuzz
# target's seeds, found inputs and regression inputs, built by clang with
# AddressSanitizer and UndefinedBehaviorSanitizer. Any report fails the test.
# The end-to-end tests of the SDL game are left out (they ran in the plain
# build, and find nothing more here), and so are the valgrind runs, which
# cannot run over the sanitizers.
sanitize_build=${KESTRAVO_SANITIZE_DIR:-$root/build-sanitize}
sanitizer_environment() {
  export ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1:strict_string_checks=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  export LSAN_OPTIONS=suppressions=$root/tests/reliability/lsan.supp:print_suppressions=0
}
test_sanitized() {
  sanitizer_environment
  cmake -S "$root" -B "$sanitize_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DKESTRAVO_FUZZ=ON >/dev/null
  cmake --build "$sanitize_build" -j "$(jobs_for 1600)"
  ctest --test-dir "$sanitize_build" --output-on-failure -j "$(jobs_for 600)" -LE 'e2e|valgrind'
}

# A short fuzz run of every target, several at once; the sanitized stage has
# already replayed what earlier runs found. fuzz/run.sh runs them longer.
test_fuzz() {
  sanitizer_environment
  "$root/fuzz/run.sh" -j "$(jobs_for 2200)" "$sanitize_build" "${KESTRAVO_FUZZ_SECONDS:-10}"
}

# The headless runner built for 64-bit ARM (cmake/aarch64-linux-gnu.cmake)
# and run under qemu-user: the scripted runs must give the same traces and
# frames as on this processor. It needs no ARM library but the C and C++
# runtime of the cross compiler: frames go through the built-in PNG writer,
# and the music, which no script plays through a soundfont, through the
# built-in synthesizer. The plain build's harness runs the scripts.
aarch64_build=${KESTRAVO_AARCH64_DIR:-$root/build-aarch64}
test_aarch64() {
  use_plain_assetgen
  cmake -S "$root" -B "$aarch64_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/aarch64-linux-gnu.cmake" \
    -DKESTRAVO_SDL=OFF -DKESTRAVO_TESTS=OFF -DKESTRAVO_FLUIDSYNTH=OFF -DKESTRAVO_PNG_STORED=ON \
    -DKESTRAVO_HOST_ASSETGEN="$host_assetgen" >/dev/null
  cmake --build "$aarch64_build" -j "$(jobs_for 800)" --target kestravo-headless
  build -DKESTRAVO_AARCH64_HEADLESS="$aarch64_build/kestravo-headless"
  ctest --test-dir "$build" --output-on-failure -j "$(jobs_for 300)" -L aarch64
}

# The browser game (Emscripten, build-web/) and its tests, which the plain
# build registers once it knows where the game is: the scripted runs with the
# runner built for Node.js, the page in headless Chromium, the size of what a
# player downloads (label web).
test_web() {
  use_plain_assetgen
  browser_test_setup
  web
  build -DKESTRAVO_WEB_BUILD="$web_build"
  ctest --test-dir "$build" --output-on-failure -j "$(jobs_for 400)" -L web
}

# The Windows programs (mingw-w64, build-win/) under Wine, their tests
# registered in the plain build once it knows where they are: the scripted
# runs with kestravo-headless.exe, the Windows pieces' unit tests, the real
# game and its installer in a private X server (label windows).
test_windows() {
  use_plain_assetgen
  build_windows
  build -DKESTRAVO_WINDOWS_BUILD="$windows_build"
  ctest --test-dir "$build" --output-on-failure -j "$(jobs_for 400)" -L windows
}

# Runs the named stages (default: all), each timed; stops at the first that
# fails. The closing line counts the stages.
run_test_stages() {
  local stages=("$@") passed=() failed= stage start status
  [ ${#stages[@]} -gt 0 ] || stages=("${test_stages[@]}")
  for stage in "${stages[@]}"; do
    declare -F "test_$stage" >/dev/null || { echo "no test stage '$stage' (stages: ${test_stages[*]})" >&2; exit 2; }
  done
  for stage in "${stages[@]}"; do
    echo "=== test stage: $stage"
    start=$SECONDS
    # In a subshell of its own, outside any condition, so that the first
    # command that fails ends the stage.
    set +e
    ( set -e; "test_$stage" )
    status=$?
    set -e
    if [ "$status" -ne 0 ]; then
      failed="$stage"
      break
    fi
    passed+=("$stage $((SECONDS - start)) s")
  done
  echo "=== test stages"
  for stage in "${passed[@]}"; do echo "  passed: $stage"; done
  [ -z "$failed" ] || echo "  FAILED: $failed after $((SECONDS - start)) s"
  echo "stages: ${#passed[@]} passed, $([ -z "$failed" ] && echo 0 || echo 1) failed"
  [ -z "$failed" ]
}

# Every benchmark; the figures go to build/bench-results/summary.md, and with
# --update-docs into docs/PERFORMANCE.md. Sections can be named (see bench/run.sh).
bench() {
  KESTRAVO_BUILD_DIR=$build "$root/bench/run.sh" "$@"
}

# The browser game: Emscripten for the game, this machine's compiler for the
# asset generator that runs during the build (build-web/host).
web_build=${KESTRAVO_WEB_DIR:-$root/build-web}
web() {
  # Debian's emcc finds acorn only through NODE_PATH when node is not
  # Debian's own.
  export NODE_PATH=${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs
  local assetgen=$host_assetgen
  if [ -z "$assetgen" ]; then
    cmake -S "$root" -B "$web_build/host" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DKESTRAVO_SDL=OFF -DKESTRAVO_TESTS=OFF -DKESTRAVO_FLUIDSYNTH=OFF >/dev/null
    cmake --build "$web_build/host" --target kestravo-assetgen -j "$(jobs_for 800)"
    assetgen=$web_build/host/tools/kestravo-assetgen
  fi
  # Sources compiled in batches (a unity build): most of em++'s time on a
  # small file is its own start-up, so this halves the build.
  cmake -S "$root" -B "$web_build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake \
    -DKESTRAVO_HOST_ASSETGEN="$assetgen" -DCMAKE_UNITY_BUILD=ON >/dev/null
  cmake --build "$web_build" -j "$(jobs_for 1000)"
}

# Any static server will do; Python's is on every Debian machine. Only the
# site is served, never the build's own files.
serve() {
  local port=${KESTRAVO_PORT:-8080}
  echo "KESTRAVO: open http://127.0.0.1:$port/ (Ctrl+C stops the server)"
  exec python3 -m http.server --bind 127.0.0.1 --directory "$web_build/site" "$port"
}

case "${1:-}" in
  setup) setup ;;
  build) setup; build ;;
  play) setup_play; build_game; shift; exec "$build/kestravo" "$@" ;;
  test) setup; shift; run_test_stages "$@" ;;
  bench) setup; shift; bench "$@" ;;
  web) setup; web ;;
  serve) setup; web; serve ;;
  windows) setup; build_windows ;;
  *) sed -n '2,23p' "$0"; exit 2 ;;
esac
