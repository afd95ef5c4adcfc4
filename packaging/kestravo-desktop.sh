#!/bin/sh
# Started from the desktop menu. The installed program keeps its high score
# in the player's data directory itself (${XDG_DATA_HOME:-~/.local/share}/kestravo),
# wherever it is started from, and says so when it cannot; it needs no HOME.
exec "$(dirname "$(readlink -f "$0")")/kestravo" "$@"
