#!/bin/sh
# Fails when a file includes a header of a layer above its own. The layers,
# from the bottom:
#   platform                     the seam and its implementations
#   base                         message boxes, the program path, the shell's state
#   graphics, sound, input       the game's subsystems: three layers side by
#                                side, none of which includes another's headers
#   game                         the scenes
#   app                          the shell: entry point, main loop, window procedure
# Besides: a seam header (platform/*.h) includes no implementation's header,
# and nothing above the seam includes a device library's header. Below the
# seam, platform/NAME/ is a whole program (its program.cmake builds it) and
# platform/shared/NAME/ a piece that programs share (its piece.cmake): a
# program includes the seam, the shared pieces and its own headers, never
# another program's; a shared piece includes no program's header.
# Usage: check_layers.sh SOURCE_DIR
set -eu
cd "${1:-.}"

rank() {
  case "$1" in
    platform) echo 0 ;;
    base) echo 1 ;;
    graphics | sound | input) echo 2 ;;
    game) echo 3 ;;
    app) echo 4 ;;
    *) echo "" ;;
  esac
}

status=0
complain() {
  echo "$1"
  status=1
}

for file in $(find platform base graphics sound input game app -name '*.cpp' -o -name '*.h' | sort); do
  layer=${file%%/*}
  own=$(rank "$layer")
  # Quoted includes name a folder of the project first.
  for header in $(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file"); do
    target=$(rank "${header%%/*}")
    [ -n "$target" ] || continue
    if [ "$target" -gt "$own" ]; then
      complain "$file includes $header, a header of the layer above it"
    elif [ "$target" -eq 2 ] && [ "$own" -eq 2 ] && [ "${header%%/*}" != "$layer" ]; then
      complain "$file includes $header: graphics, sound and input are layers side by side"
    fi
    case "$file" in
      platform/*/*) ;;
      platform/*.h)
        case "$header" in
          platform/*/*) complain "$file is a seam header but includes $header of one implementation" ;;
        esac ;;
    esac
  done
  if [ "$own" -gt 0 ] && grep -Eq '^[[:space:]]*#[[:space:]]*include[[:space:]]*<(SDL|fluidsynth|X11/|windows\.h|emscripten)' "$file"; then
    complain "$file is above the seam but includes a device library's header"
  fi
done

for dir in platform/*/; do
  dir=${dir%/}
  case "$dir" in
    platform/shared) ;;
    *) [ -f "$dir/program.cmake" ] || complain "$dir/ is a program's folder without its program.cmake" ;;
  esac
done
for dir in platform/shared/*/; do
  [ -f "${dir}piece.cmake" ] || complain "${dir%/}/ is a shared piece without its piece.cmake"
done
for file in $(find platform/*/ -name '*.cpp' -o -name '*.h' | sort); do
  case "$file" in
    platform/shared/*/*) own=$(echo "$file" | cut -d/ -f1-3) ;;
    *) own=$(echo "$file" | cut -d/ -f1-2) ;;
  esac
  for header in $(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\(platform\/[^"]*\/[^"]*\)".*/\1/p' "$file"); do
    case "$header" in
      "$own"/*) ;;
      platform/shared/*/*) ;;
      *) complain "$file includes $header: neither its own, a shared piece's nor a seam header" ;;
    esac
  done
done

[ "$status" -eq 0 ] && echo "layers: every include points to its own layer or one below"
exit "$status"
