// The shooting gallery's state machine: five rounds, then the final score.
#pragma once

#include "input/input.h"

// The clock work and ending test of the current state, after its frame has
// been presented. keys and stick are the pass's two pad records, cleared at
// its start. When a state ends its actions are done and the pass ends: the
// new state does its first work on the next pass.
void RunGalleryState(PadState& keys, PadState& stick);
