// Where the game runs, and so where it keeps its high score (Set.giw, in the
// current directory). The program in its build or unpacked folder runs where
// it was started, as it always has. The installed program (in
// lib/games/kestravo/ under its prefix, reached through games/kestravo or
// the menu) runs in the player's data directory, $XDG_DATA_HOME/kestravo/
// (~/.local/share/kestravo/), so that each player has one score wherever the
// game is started from.
#pragma once

#include <string>

namespace platform::sdl {

// True for a program that lives in an installed tree.
bool IsInstalledProgram(const std::string& programDir);

// The player's data directory for the game: $XDG_DATA_HOME/kestravo when
// that is absolute, else HOME's (or, without an absolute HOME, the account's
// home directory's) .local/share/kestravo; "" when there is no home at all.
std::string PlayerDataDirectory();

// Enters the directory the score is kept in and makes sure it can be: says
// once on standard error when it cannot ("kestravo: the high score cannot be
// kept in DIR: REASON") and plays on, keeping no score anywhere.
void EnterScoreDirectory();

}  // namespace platform::sdl
