#!/usr/bin/env bash
# Runs a Windows program under Wine in the test's own Wine prefix:
#
#   wine_run.sh PREFIX PROGRAM.exe ARGS...
#
# The prefix is made on first use (wineboot, about 15 s) under a lock, so
# tests running side by side share it; Wine's debug output is off and no
# Mono or Gecko installer is offered. The program's exit status is passed on.
set -u
prefix=$1
shift
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=win64
mkdir -p "$(dirname "$prefix")"
(
  flock 9
  if [ ! -f "$prefix/.kestravo-ready" ]; then
    wineboot -i >/dev/null 2>&1 </dev/null
    wineserver -w
    touch "$prefix/.kestravo-ready"
  fi
) 9>"$prefix.lock"
exec wine "$@"
