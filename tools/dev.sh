#!/usr/bin/env bash
# One entry point for setting up, building, playing and testing KESTRAVO on
# Debian 12.
#
#   tools/dev.sh play    install what is missing, build, start the game
#   tools/dev.sh test    install what is missing, build (the browser game and
#                        the Windows programs too, tested in a browser and
#                        under Wine), run every test, then the same tests
#                        built with the sanitizers, then each fuzz target for
#                        KESTRAVO_FUZZ_SECONDS (default 30)
#   tools/dev.sh setup   only install what is missing
#   tools/dev.sh build   only build (into build/)
#   tools/dev.sh bench   build with the benchmarks and run them (bench/run.sh)
#   tools/dev.sh web     build the browser game into build-web/ (index.html,
#                        kestravo.js, kestravo.wasm)
#   tools/dev.sh serve   build it and serve build-web/ on 127.0.0.1
#   tools/dev.sh windows cross-build the Windows programs into build-win/
#                        (kestravo.exe, kestravo-headless.exe, the zip and
#                        the installer)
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
  xfonts-base xfonts-intl-japanese
  clang libclang-rt-14-dev llvm valgrind sox
  time procps
  lintian icewm x11-utils
  emscripten node-acorn chromium
  g++-mingw-w64-x86-64 wine wine64 nsis zip unzip
)

setup() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  # npm comes with Debian's nodejs or with Node's own packages: ask for
  # Debian's only where there is none.
  command -v npm >/dev/null 2>&1 || missing+=(npm)
  [ ${#missing[@]} -eq 0 ] || install_packages "${missing[@]}"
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

build() {
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$build" -j "$jobs"
}

# The Windows programs, cross-built with mingw-w64, and their packages.
windows_build=${KESTRAVO_WINDOWS_DIR:-$root/build-win}
build_windows() {
  cmake -S "$root" -B "$windows_build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" >/dev/null
  cmake --build "$windows_build" -j "$jobs"
  (cd "$windows_build" && cpack -G "ZIP;NSIS" >/dev/null)
}

run_tests() {
  ctest --test-dir "$build" --output-on-failure -j "$jobs"
}

# The whole suite again, headless scripts included, built by clang with
# AddressSanitizer and UndefinedBehaviorSanitizer (and the fuzz targets, whose
# seeds and regression inputs the suite replays). Any report fails the test.
sanitize_build=${KESTRAVO_SANITIZE_DIR:-$root/build-sanitize}
sanitized_tests() {
  export ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1:strict_string_checks=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  export LSAN_OPTIONS=suppressions=$root/tests/reliability/lsan.supp:print_suppressions=0
  cmake -S "$root" -B "$sanitize_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DKESTRAVO_FUZZ=ON >/dev/null
  cmake --build "$sanitize_build" -j "$jobs"
  ctest --test-dir "$sanitize_build" --output-on-failure -j "$jobs"
}

# Each fuzz target for a bounded time; fuzz/run.sh runs them longer.
fuzz_runs() {
  "$root/fuzz/run.sh" "$sanitize_build" "${KESTRAVO_FUZZ_SECONDS:-30}"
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
  cmake -S "$root" -B "$web_build/host" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DKESTRAVO_SDL=OFF -DKESTRAVO_TESTS=OFF -DKESTRAVO_FLUIDSYNTH=OFF >/dev/null
  cmake --build "$web_build/host" --target kestravo-assetgen -j "$jobs"
  cmake -S "$root" -B "$web_build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake \
    -DKESTRAVO_HOST_ASSETGEN="$web_build/host/tools/kestravo-assetgen" >/dev/null
  cmake --build "$web_build" -j "$jobs"
}

# Any static server will do; Python's is on every Debian machine.
serve() {
  local port=${KESTRAVO_PORT:-8080}
  echo "KESTRAVO: open http://127.0.0.1:$port/ (Ctrl+C stops the server)"
  exec python3 -m http.server --bind 127.0.0.1 --directory "$web_build" "$port"
}

case "${1:-}" in
  setup) setup ;;
  build) setup; build ;;
  play) setup; build; exec "$build/kestravo" ;;
  test) setup; browser_test_setup; web; build_windows
    build -DKESTRAVO_WEB_BUILD="$web_build" -DKESTRAVO_WINDOWS_BUILD="$windows_build"
    run_tests; sanitized_tests; fuzz_runs ;;
  bench) setup; shift; bench "$@" ;;
  web) setup; web ;;
  serve) setup; web; serve ;;
  windows) setup; build_windows ;;
  *) sed -n '2,18p' "$0"; exit 2 ;;
esac
