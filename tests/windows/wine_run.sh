#!/usr/bin/env bash
# Runs a Windows program under Wine in the test's own Wine prefix:
#
#   wine_run.sh PREFIX PROGRAM.exe ARGS...
#
# The first prefix of a build is a template made by wineboot (about 15 s);
# every prefix, made on first use under a lock so that tests running side by
# side share it, is a copy of that template whose system libraries (Wine's
# 630 MB of DLLs, which nothing writes) are hard links to the template's, so
# a prefix costs a second and a few megabytes. Wine's debug output is off and
# no Mono or Gecko installer is offered. The program's exit status is passed
# on.
set -u
prefix=$1
shift
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=win64
template=$(dirname "$prefix")/template
mkdir -p "$(dirname "$prefix")"
(
  flock 9
  if [ ! -f "$template/.kestravo-ready" ]; then
    rm -rf "$template"
    WINEPREFIX=$template wineboot -i >/dev/null 2>&1 </dev/null
    WINEPREFIX=$template wineserver -w
    touch "$template/.kestravo-ready"
  fi
) 9>"$template.lock"
(
  flock 9
  if [ ! -f "$prefix/.kestravo-ready" ]; then
    rm -rf "$prefix"
    mkdir -p "$prefix"
    shared="drive_c/windows/system32 drive_c/windows/winsxs"
    tar -C "$template" --exclude=./.kestravo-ready $(printf -- '--exclude=./%s ' $shared) -cf - . |
      tar -C "$prefix" -xf - || exit 1
    for dir in $shared; do
      cp -al "$template/$dir" "$prefix/$dir" || exit 1
    done
    touch "$prefix/.kestravo-ready"
  fi
) 9>"$prefix.lock" || { echo "wine_run.sh: cannot make the Wine prefix $prefix" >&2; exit 125; }
export WINEPREFIX=$prefix
exec wine "$@"
