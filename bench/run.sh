#!/usr/bin/env bash
# Measures every figure of docs/PERFORMANCE.md on this machine.
#
#   bench/run.sh [--update-docs] [SECTION...]
#
# Sections (all when none is named):
#   draw      the four drawing operations against SDL2's blitters (ratios)
#   frame     the frame budget of the heaviest states, the gallery's entry
#   audio     the mixer with ten voices, the music synthesizers
#   headless  passes per second of whole games, start-up and peak memory of
#             the scripted runner
#   present   the SDL present path, software and default renderer (Xvfb)
#   startup   the real game from launch to its first frame (Xvfb)
#   pacing    the real game's CPU on the title screen (Xvfb)
#   memory    the real game's peak memory with TimGM6mb and the default
#             soundfont (Xvfb)
#
# Builds with -DKESTRAVO_BENCH=ON into $KESTRAVO_BUILD_DIR (default build/)
# and writes the raw output and summary.md to $build/bench-results/.
# --update-docs also puts the summary into docs/PERFORMANCE.md. No figure is
# checked against its goal here: the summary only says which are met.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${KESTRAVO_BUILD_DIR:-$root/build}
out=$build/bench-results
# The game as it starts by default, full screen, whatever window a player
# of this machine had it remember.
export XDG_CONFIG_HOME=$out/config
jobs=$(nproc 2>/dev/null || echo 2)
[ "$jobs" -gt 8 ] && jobs=8
# The micro benchmarks run on one core of their own choosing, the last.
core=$(($(nproc 2>/dev/null || echo 1) - 1))
timgm=/usr/share/sounds/sf2/TimGM6mb.sf2
default_sf=/usr/share/sounds/sf2/default-GM.sf2

update_docs=0
sections=()
for arg in "$@"; do
  case "$arg" in
    --update-docs) update_docs=1 ;;
    draw | frame | audio | headless | present | startup | pacing | memory) sections+=("$arg") ;;
    *) sed -n '2,24p' "$0"; exit 2 ;;
  esac
done
[ ${#sections[@]} -eq 0 ] && sections=(draw frame audio headless present startup pacing memory)
wants() { local s; for s in "${sections[@]}"; do [ "$s" = "$1" ] && return 0; done; return 1; }

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTRAVO_BENCH=ON >/dev/null
cmake --build "$build" -j "$jobs" >/dev/null
mkdir -p "$out"
summary=$out/summary.md
rows=$out/rows.md
: >"$rows"

pinned() { taskset -c "$core" "$@"; }
row() { printf '| %s | %s | %s | %s |\n' "$1" "$2" "$3" "$4" >>"$rows"; }
met() { awk -v v="$1" -v g="$2" -v op="$3" 'BEGIN { ok = op == "<" ? v < g : v > g; print ok ? "met" : "**not met**" }'; }
median() { sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) print "nan"; else print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }
# The median of a Google Benchmark CSV row: column 3 real time, 4 CPU time.
csv_median() { awk -F, -v name="\"$2_median\"" -v col="$3" '$1 == name { print $col }' "$1"; }
ms_now() { date +%s%N | awk '{ printf "%.3f", $1 / 1e6 }'; }

# ---- drawing -----------------------------------------------------------------
if wants draw; then
  echo "draw: the drawing operations against SDL2" >&2
  pinned "$build/bench/bench_draw" --benchmark_repetitions=15 --benchmark_min_time=0.1 \
    --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true >"$out/draw.txt" 2>&1
  # The ratio table's rows: the kernels in use ("ours:") and each version
  # below them forced ("ours-avx2:", "ours-sse2:"; the plain one without a
  # goal). Alpha's goal is half of SDL2's time with AVX2 or better.
  awk '/^ours +peer/ { on = 1; next } on && NF == 7 && $1 ~ /\/ours(-avx2|-sse2|-plain)?:/ { print }' "$out/draw.txt" |
    while read -r name peer ours_ns peer_ns ours_px peer_px ratio; do
      goal=1.0
      case "$name" in
        alpha/ours:* | alpha/ours-avx2:*) goal=0.5 ;;
        pictures/ours-plain:*) goal=1.0 ;;
        pictures/*) goal=0.8 ;;
        */ours-plain:*) goal="" ;;
      esac
      verdict=""
      [ -n "$goal" ] && verdict=$(met "$ratio" "${goal}001" '<')
      row "$name over $peer (same run)" "ratio $ratio; $ours_px against $peer_px px/ns" "${goal:+<= $goal}" "$verdict"
    done
  awk '/^pictures level/ { print }' "$out/draw.txt" | while read -r _ _ level rest; do
    row "  the game's pictures one by one, $level kernels" "$rest" "" ""
  done
  awk '/^row kernels in use/ { print "Row kernels in use: " $NF }' "$out/draw.txt" >"$out/draw-level.txt"
fi

# ---- frame budget and loading ---------------------------------------------------
if wants frame; then
  echo "frame: frame budget and the gallery's entry" >&2
  pinned "$build/bench/bench_frame" --benchmark_repetitions=9 --benchmark_report_aggregates_only=true \
    --benchmark_format=csv >"$out/frame.csv" 2>"$out/frame.err" || true
  for state in logo-fade title-wash gallery-fade-in gallery-shooting-6-holes; do
    us=$(csv_median "$out/frame.csv" "frame/$state" 4)
    row "frame: $state, ClearScreen to finished back buffer" "$(printf '%.1f us' "$us")" "< 100 us" "$(met "$us" 100 '<')"
  done
  entry=$(csv_median "$out/frame.csv" entry/EnterGallery 4)
  wait=$(csv_median "$out/frame.csv" entry/WaitTime-1000-virtual 4)
  loading=$(awk -v a="$entry" -v b="$wait" 'BEGIN { printf "%.2f", a - b }')
  row "gallery entry: 35 pictures, 5 waves, music started" "$loading ms" "< 20 ms" "$(met "$loading" 20 '<')"
fi

# ---- audio ----------------------------------------------------------------------
if wants audio; then
  echo "audio: mixer and music" >&2
  callback_ns=$(awk 'BEGIN { printf "%.0f", 512 / 44100 * 1e9 }')
  pct() { awk -v ns="$1" -v cb="$callback_ns" 'BEGIN { printf "%.2f", ns / cb * 100 }'; }
  pinned "$build/bench/bench_audio" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_format=csv >"$out/audio.csv" 2>/dev/null
  idle=$(pct "$(csv_median "$out/audio.csv" audio/mixer-idle 4)")
  ten=$(pct "$(csv_median "$out/audio.csv" audio/mixer-10-voices 4)")
  builtin=$(pct "$(csv_median "$out/audio.csv" audio/music:built-in 4)")
  row "mixer, ten voices playing (idle: $idle %)" "$ten % of a core" "< 1 %" "$(met "$ten" 1 '<')"
  row "music, built-in synthesizer" "$builtin % of a core" "< 5 %" "$(met "$builtin" 5 '<')"
  for sf in "$timgm" "$default_sf"; do
    [ -f "$sf" ] || continue
    name=$(basename "$(readlink -f "$sf")")
    pinned "$build/bench/bench_audio" --soundfont="$sf" --benchmark_filter=music --benchmark_repetitions=5 \
      --benchmark_report_aggregates_only=true --benchmark_format=csv >"$out/audio-$name.csv" 2>/dev/null
    v=$(pct "$(csv_median "$out/audio-$name.csv" "audio/music:$(basename "$sf")" 4)")
    row "music, FluidSynth with $name" "$v % of a core" "< 5 %" "$(met "$v" 5 '<')"
  done
  # The latency measured through the game's mixer and SDL device code: the
  # machine's own output, or SDL's dummy driver (a device that takes its
  # blocks in real time) where there is none.
  lat=$out/latency.txt
  if ! "$build/bench/bench_latency" 300 >"$lat" 2>/dev/null; then
    SDL_AUDIODRIVER=dummy "$build/bench/bench_latency" 300 >"$lat" 2>/dev/null || true
  fi
  med=$(awk '$1 == "latency_median_ms" { print $2 }' "$lat")
  p99=$(awk '$1 == "latency_p99_ms" { print $2 }' "$lat")
  what=$(head -1 "$lat")
  if [ -n "$p99" ]; then
    row "latency, PlayWave to the device ($what): median / 99th percentile" "$med ms / $p99 ms" "<= 25 ms" \
      "$(met "$p99" 25.0001 '<')"
  else
    row "latency, PlayWave to the device" "not measured: no device opened" "<= 25 ms" ""
  fi
fi

# ---- the scripted runner ----------------------------------------------------------
# Whole games: Z tapped every 24 passes (skips the logo, starts, fires,
# leaves the final score), the cross-hair swept left and right.
whole_games_script() {
  local n=$1 soundfont=$2 p
  echo "seed 7"
  [ -n "$soundfont" ] && echo "soundfont $soundfont"
  for ((p = 10; p < n; p += 24)); do echo "at $p down Z"; echo "at $((p + 4)) up Z"; done
  for ((p = 5; p < n; p += 480)); do
    echo "at $p down RIGHT"; echo "at $((p + 240)) up RIGHT"
    echo "at $((p + 240)) down LEFT"; echo "at $((p + 479)) up LEFT"
  done
  echo "at $n end"
}

if wants headless; then
  echo "headless: whole games on the virtual clock" >&2
  passes=30000
  work=$(mktemp -d)
  whole_games_script $passes "" >"$work/games.script"
  whole_games_script $passes "$timgm" >"$work/games-timgm.script"
  # Passes per second of wall-clock time and of CPU time (user + system;
  # steadier on a shared machine), each the best of three runs.
  run_rate() {  # script [options]
    local best_wall=0 best_cpu=0 i times wall cpu
    for i in 1 2 3; do
      times=$( (cd "$work" && pinned /usr/bin/time -f '%e %U %S' "$build/kestravo-headless" "$@" 2>&1 >/dev/null) | tail -1)
      wall=$(echo "$times" | awk -v n=$passes '{ printf "%.0f", n / $1 }')
      cpu=$(echo "$times" | awk -v n=$passes '{ printf "%.0f", n / ($2 + $3) }')
      [ "$wall" -gt "$best_wall" ] && best_wall=$wall
      [ "$cpu" -gt "$best_cpu" ] && best_cpu=$cpu
    done
    echo "$best_wall $best_cpu"
  }
  games=$( (cd "$work" && "$build/kestravo-headless" games.script --trace - 2>/dev/null) | grep -c '"scene":2,"entry":1' || true)
  plain=$(run_rate games.script)
  traced=$(run_rate games.script --trace /dev/null)
  withsf=$(run_rate games-timgm.script)
  rates() { echo "$1" | awk '{ printf "%s passes/s (%s per CPU second)", $1, $2 }'; }
  row "headless: $passes passes ($games games), no trace, no frames" "$(rates "$plain")" "> 100000" \
    "$(met "${plain%% *}" 100000 '>')"
  row "headless: the same with the trace written" "$(rates "$traced")" "> 10000" "$(met "${traced%% *}" 10000 '>')"
  row "headless: the same with FluidSynth and TimGM6mb" "$(rates "$withsf")" "" ""
  printf 'limit 1\n' >"$work/one.script"
  for i in $(seq 15); do
    t0=$(ms_now); (cd "$work" && "$build/kestravo-headless" one.script >/dev/null 2>&1) || true; t1=$(ms_now)
    awk -v a="$t0" -v b="$t1" 'BEGIN { print b - a }'
  done | median >"$work/start"
  row "headless: launch to exit after the first pass" "$(printf '%.1f ms' "$(cat "$work/start")")" "" ""
  rss=$( (cd "$work" && /usr/bin/time -f %M "$build/kestravo-headless" games.script 2>&1 >/dev/null) | tail -1)
  rss_sf=$( (cd "$work" && /usr/bin/time -f %M "$build/kestravo-headless" games-timgm.script 2>&1 >/dev/null) | tail -1)
  mb=$(awk -v k="$rss" 'BEGIN { printf "%.1f", k / 1024 }')
  row "peak memory, headless whole games" "$mb MB" "< 48 MB" "$(met "$mb" 48 '<')"
  row "peak memory, headless whole games with TimGM6mb" "$(awk -v k="$rss_sf" 'BEGIN { printf "%.1f", k / 1024 }') MB" "" ""
  rm -rf "$work"
fi

# ---- the real game under Xvfb -------------------------------------------------------
xvfb_pid=""
game_dir=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  [ -n "$game_dir" ] && rm -rf "$game_dir"
}
trap cleanup EXIT

start_xvfb() {
  [ -n "$xvfb_pid" ] && return 0
  local n
  for n in $(seq 90 199); do
    [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ] || break
  done
  Xvfb ":$n" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  export DISPLAY=":$n"
  for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
  game_dir=$(mktemp -d)
}

# Runs the real game from a scratch directory with the given environment;
# the soundfont directory holds TimGM6mb alone when asked (a private mount,
# so the machine's choice is untouched), else the machine's default.
game_cmd() {  # timgm|default COMMAND...
  local which=$1
  shift
  if [ "$which" = timgm ] && unshare -m true 2>/dev/null; then
    local only=$game_dir/sf2
    mkdir -p "$only"
    [ -e "$only/default-GM.sf2" ] || { cp "$timgm" "$only/TimGM6mb.sf2"; ln -s TimGM6mb.sf2 "$only/default-GM.sf2"; }
    unshare -m sh -c 'mount --bind "$0" /usr/share/sounds/sf2 && exec "$@"' "$only" "$@"
  else
    "$@"
  fi
}

ticks() { awk '{ print $14 + $15 }' "$1"; }

# The game's process among those started under $1 (the launcher, unshare,
# the shell and /usr/bin/time may come first, each the parent of the next).
game_pid() {  # launcher pid [program name, default kestravo]
  local p=$1 c name=${2:-kestravo}
  name=${name:0:15}  # as the kernel keeps it
  for _ in 1 2 3 4 5 6; do
    [ "$(cat /proc/"$p"/comm 2>/dev/null)" = "$name" ] && { echo "$p"; return 0; }
    c=$(pgrep -P "$p" | head -1 || true)
    [ -z "$c" ] && return 0
    p=$c
  done
}

# The count of presents the probe keeps (see bench/present_probe.c).
presents() { od -An -t u8 -N8 "$1" 2>/dev/null | tr -d ' ' | grep . || echo 0; }

# Waits until the game started with KESTRAVO_PROBE_PRESENTS=$1 is on the
# title at rest: after presents have begun, three seconds with 4 to 9 of
# them (the prompt blinks twice a second; the logo and the fades present
# every pass, the logo's hold and the black pause not at all). At most 90 s.
wait_for_title() {
  local file=$1 counts=() i now
  for i in $(seq 180); do
    sleep 0.5
    now=$(presents "$file")
    counts+=("$now")
    [ ${#counts[@]} -gt 6 ] || continue
    local before=${counts[$((${#counts[@]} - 7))]}
    local d=$((now - before))
    if [ "$before" -gt 0 ] && [ "$d" -ge 4 ] && [ "$d" -le 9 ]; then return 0; fi
  done
  echo "the title did not come within 90 s" >&2
  return 1
}

stop_game() {  # launcher pid [program name]: SIGTERM, which the game takes as a close
  local g
  g=$(game_pid "$1" "${2:-}")
  [ -n "$g" ] && kill -TERM "$g" 2>/dev/null
  wait "$1" 2>/dev/null || true
}

if wants present; then
  echo "present: the SDL present path under Xvfb" >&2
  start_xvfb
  for renderer in software default; do
    env_args=()
    # The software renderer as the game uses it where there is no graphics
    # device: on the window's shared memory.
    [ "$renderer" = software ] && env_args=(SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0)
    for vsync in game off; do
      vs=()
      [ "$vsync" = off ] && vs=(SDL_RENDER_VSYNC=0)
      env "${env_args[@]}" "${vs[@]}" "$build/bench/bench_present" --benchmark_min_time=3 --benchmark_format=csv \
        >"$out/present-$renderer-$vsync.csv" 2>/dev/null || true
      info=$(head -1 "$out/present-$renderer-$vsync.csv")
      line=$(grep '^"present' "$out/present-$renderer-$vsync.csv" | head -1)
      real=$(echo "$line" | awk -F, '{ printf "%.0f", $3 }')
      cpu=$(echo "$line" | awk -F, '{ printf "%.0f", $4 }')
      what="vsync as the game asks"
      [ "$vsync" = off ] && what="vsync off"
      row "present, $renderer renderer ($what): ${info#renderer: }" "$real us a frame, $cpu us CPU (all threads)" "" ""
    done
  done
  line=$(grep '^"present/unchanged-frame' "$out/present-default-game.csv" | head -1)
  cpu=$(echo "$line" | awk -F, '{ printf "%.1f", $4 }')
  row "present, a frame the same as the one on the screen (not presented)" "$cpu us CPU" "" ""
fi

if wants startup; then
  echo "startup: launch to the first frame" >&2
  start_xvfb
  probe=$build/bench/libkestravo_present_probe.so
  for which in timgm timgm-shm default; do
    env_args=()
    [ "$which" = timgm-shm ] && env_args=(SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0)
    for i in $(seq 7); do
      rm -f "$game_dir/probe.txt"
      (cd "$game_dir" && KESTRAVO_PROBE_T0=$(date +%s%N) KESTRAVO_PROBE_OUT="$game_dir/probe.txt" LD_PRELOAD="$probe" \
        game_cmd "${which%-shm}" env "${env_args[@]}" "$build/kestravo" >/dev/null 2>&1) &
      pid=$!
      for _ in $(seq 100); do [ -s "$game_dir/probe.txt" ] && break; sleep 0.05; done
      sleep 0.2
      stop_game "$pid"
      [ -s "$game_dir/probe.txt" ] && cp "$game_dir/probe.txt" "$out/startup-$which-$i.txt"
    done
    figure() { cat "$out"/startup-"$which"-[0-9]*.txt 2>/dev/null | awk -v key="$1" '$1 == key { print $2 }' | median; }
    ms=$(figure startup_ms)
    label="TimGM6mb"
    [ "$which" = timgm-shm ] && label="TimGM6mb, SDL's software renderer on shared memory"
    [ "$which" = default ] && label=$(basename "$(readlink -f "$default_sf")")
    row "start-up to the first frame, one-second wait left out ($label)" "$(printf '%.0f ms' "$ms")" "< 60 ms" "$(met "$ms" 60 '<')"
    [ "$which" = timgm ] && timgm_ms=$ms
    row "  of which: to the display's first present / SDL asleep waiting for the window" \
      "$(printf '%.0f ms / %.0f ms' "$(figure first_present_ms)" "$(figure asleep_before_present_ms)")" "" ""
    if [ "$which" = default ]; then
      ratio=$(awk -v d="$ms" -v t="${timgm_ms:-0}" 'BEGIN { printf "%.2f", (t > 0 ? d / t : 0) }')
      row "  the default soundfont's start-up over TimGM6mb's" "${ratio}x" "<= 1.1x" "$(met "$ratio" 1.1001 '<')"
    fi
  done
  # Against its peers, in rounds: the game (TimGM6mb), a bare SDL2 program
  # opening the same window and renderer, and the same with FluidSynth
  # linked, loading TimGM6mb on a thread and opening the audio device. Each
  # round runs the three in a random order, each through the same launcher
  # (the private soundfont mount and its shell) and timed by the same probe
  # to the end of the present that shows its first frame.
  bare=$build/bench/bench_bare_sdl_start
  bare_fluid=$build/bench/bench_bare_sdl_fluid_start
  peer_cmd() {  # game|bare|fluid
    case "$1" in
      game) echo "$build/kestravo" ;;
      bare) echo "$bare" ;;
      fluid) echo "$bare_fluid /usr/share/sounds/sf2/default-GM.sf2" ;;
    esac
  }
  rm -f "$out"/pair-*.txt
  for i in $(seq 11); do
    for who in $(printf '%s\n' game bare fluid | shuf); do
      [ "$who" = fluid ] && [ ! -x "$bare_fluid" ] && continue
      rm -f "$game_dir/probe.txt"
      # shellcheck disable=SC2046
      (cd "$game_dir" && KESTRAVO_PROBE_T0=$(date +%s%N) KESTRAVO_PROBE_OUT="$game_dir/probe.txt" LD_PRELOAD="$probe" \
        game_cmd timgm $(peer_cmd "$who") >/dev/null 2>&1) &
      pid=$!
      for _ in $(seq 100); do [ -s "$game_dir/probe.txt" ] && break; sleep 0.05; done
      sleep 0.2
      prog=$(peer_cmd "$who")
      prog=${prog%% *}
      stop_game "$pid" "$(basename "$prog")"
      [ -s "$game_dir/probe.txt" ] && cp "$game_dir/probe.txt" "$out/pair-$who-$i.txt"
    done
  done
  pair() { cat "$out"/pair-"$1"-[0-9]*.txt 2>/dev/null | awk '$1 == "startup_ms" { print $2 }' | median; }
  game_ms=$(pair game) bare_ms=$(pair bare) fluid_ms=$(pair fluid)
  ratio=$(awk -v g="$game_ms" -v b="$bare_ms" 'BEGIN { printf "%.2f", (b > 0 ? g / b : 0) }')
  row "start-up against a bare SDL2 program with the same window and renderer (same launcher, to the first frame's present, TimGM6mb)" \
    "$(printf '%.0f ms / %.0f ms = %sx' "$game_ms" "$bare_ms" "$ratio")" "<= 1.1x" "$(met "$ratio" 1.1001 '<')"
  if [ "$fluid_ms" != nan ]; then
    ratio=$(awk -v g="$game_ms" -v b="$fluid_ms" 'BEGIN { printf "%.2f", (b > 0 ? g / b : 0) }')
    row "start-up against a bare SDL2 + FluidSynth program loading TimGM6mb on a thread and opening audio (the same)" \
      "$(printf '%.0f ms / %.0f ms = %sx' "$game_ms" "$fluid_ms" "$ratio")" "" ""
  fi
fi

if wants pacing; then
  echo "pacing: the real game on the title screen" >&2
  start_xvfb
  hz=$(getconf CLK_TCK)
  for renderer in default software software-shm; do
    env_args=()
    [ "$renderer" = software ] && env_args+=(SDL_RENDER_DRIVER=software)
    [ "$renderer" = software-shm ] && env_args+=(SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0)
    rm -f "$game_dir/presents"
    (cd "$game_dir" && exec env "${env_args[@]}" KESTRAVO_PROBE_PRESENTS="$game_dir/presents" \
      LD_PRELOAD="$build/bench/libkestravo_present_probe.so" "$build/kestravo" >/dev/null 2>&1) &
    pid=$!
    # The logo plays out by itself (a key pressed while the game is still
    # starting would be lost), then the title's second of black.
    wait_for_title "$game_dir/presents" || true
    x0=$(ticks /proc/"$xvfb_pid"/stat)
    p0=$(ticks /proc/$pid/stat)
    m0=$(ticks /proc/$pid/task/$pid/stat)
    c0=$(awk '/^voluntary_ctxt_switches/ { print $2 }' /proc/$pid/task/$pid/status)
    t0=$(ms_now)
    sleep 10
    t1=$(ms_now)
    p1=$(ticks /proc/$pid/stat)
    m1=$(ticks /proc/$pid/task/$pid/stat)
    c1=$(awk '/^voluntary_ctxt_switches/ { print $2 }' /proc/$pid/task/$pid/status)
    x1=$(ticks /proc/"$xvfb_pid"/stat)
    stop_game "$pid"
    secs=$(awk -v a="$t0" -v b="$t1" 'BEGIN { print (b - a) / 1000 }')
    pct() { awk -v d="$1" -v s="$secs" -v hz="$hz" 'BEGIN { printf "%.1f", d / hz / s * 100 }'; }
    proc=$(pct $((p1 - p0)))
    main=$(pct $((m1 - m0)))
    server=$(pct $((x1 - x0)))
    sleeps=$(awk -v d=$((c1 - c0)) -v s="$secs" 'BEGIN { printf "%.0f", d / s }')
    label="$renderer renderer"
    [ "$renderer" = software-shm ] && label="software renderer on shared memory (SDL_FRAMEBUFFER_ACCELERATION=0)"
    row "CPU on the title, $label: the game's process" "$proc % of a core" "< 5 %" "$(met "$proc" 5 '<')"
    row "  main thread / Xvfb / main thread's sleeps per second" "$main % / $server % / $sleeps" "" ""
  done
fi

if wants memory; then
  echo "memory: the real game, title then gallery" >&2
  start_xvfb
  for which in timgm timgm-shm default; do
    env_args=()
    [ "$which" = timgm-shm ] && env_args=(SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0)
    rm -f "$game_dir/presents"
    (cd "$game_dir" && KESTRAVO_PROBE_PRESENTS="$game_dir/presents" game_cmd "${which%-shm}" env "${env_args[@]}" \
      /usr/bin/time -f %M -o "$game_dir/rss-$which" \
      env LD_PRELOAD="$build/bench/libkestravo_present_probe.so" "$build/kestravo" >/dev/null 2>&1) &
    pid=$!
    wait_for_title "$game_dir/presents" || true
    xdotool key z             # the title washes out
    sleep 4                   # the gallery's entry and fade-in
    stop_game "$pid"
    kb=$(tail -1 "$game_dir/rss-$which" 2>/dev/null || echo 0)
    mb=$(awk -v k="$kb" 'BEGIN { printf "%.1f", k / 1024 }')
    if [ "$which" = timgm ]; then
      row "peak memory, the real game with TimGM6mb" "$mb MB" "< 64 MB" "$(met "$mb" 64 '<')"
    elif [ "$which" = timgm-shm ]; then
      row "  the same on SDL's software renderer and shared memory (no OpenGL loaded)" "$mb MB" "< 64 MB" "$(met "$mb" 64 '<')"
    else
      row "peak memory, the real game with the default soundfont ($(basename "$(readlink -f "$default_sf")"))" "$mb MB" "< 64 MB" "$(met "$mb" 64 '<')"
    fi
  done
fi

# ---- summary ------------------------------------------------------------------------
{
  echo "Measured $(date -u +%Y-%m-%d) on $(awk -F': ' '/model name/ { print $2; exit }' /proc/cpuinfo)," \
    "$(nproc) cores, $(awk '/MemTotal/ { printf "%.0f GB", $2 / 1048576 }' /proc/meminfo), $(uname -sr)," \
    "load average $(cut -d' ' -f1-3 /proc/loadavg) at the end."
  [ -f "$out/draw-level.txt" ] && cat "$out/draw-level.txt"
  echo
  echo "| Figure | This run | Goal | |"
  echo "|---|---|---|---|"
  cat "$rows"
  for which in timgm timgm-shm; do
    f=$out/startup-$which-4.txt
    [ -f "$f" ] || continue
    echo
    echo "Start-up steps of one run ($which), in ms since the launch:"
    echo
    echo '```'
    grep '^step' "$f" | sed 's/^step //'
    echo '```'
  done
} >"$summary"
cat "$summary"

if [ "$update_docs" = 1 ]; then
  doc=$root/docs/PERFORMANCE.md
  awk -v file="$summary" '
    /<!-- figures:begin -->/ { print; while ((getline line < file) > 0) print line; skip = 1; next }
    /<!-- figures:end -->/ { skip = 0 }
    !skip { print }' "$doc" >"$doc.new"
  mv "$doc.new" "$doc"
  echo "docs/PERFORMANCE.md updated" >&2
fi
