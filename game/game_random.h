// The gallery's random numbers: the additive generator that glibc's rand()
// uses, written out so that a seed gives the same sequence on every system
// and C library (a replay recorded on Linux plays the same on Windows or in
// a browser). Only the game draws from it; libraries that call rand() no
// longer disturb the sequence.
#pragma once

namespace game_random {

// Restarts the sequence from `seed`, as srand(seed) does.
void Seed(unsigned seed);

// The next number, 0 to 2147483647, as rand() returns it.
int Next();

}  // namespace game_random
