#!/bin/sh
# Started from the desktop menu. The game keeps its high score (Set.giw) in
# the directory it is started from, and a menu starts programs in the home
# directory; so give it a directory of its own among the player's data.
set -e
data="${XDG_DATA_HOME:-$HOME/.local/share}/kestravo"
mkdir -p "$data"
cd "$data"
exec "$(dirname "$(readlink -f "$0")")/kestravo" "$@"
