// The pad state machine: how twelve raw flags of one read become the sixteen
// input states of a pad, against the pad's running record.
#pragma once

#include "input/input.h"

// What one read of a device found: up, down, left, right (opposites already
// cancelled), then buttons 1 to 8.
struct RawPad {
  bool down[kKeyMapEntries] = {};
};

// Runs one read's state update: `record` is the pad's running record, `state`
// the caller's record, filled completely.
void UpdatePad(PadState* record, PadState* state, const RawPad& raw);
