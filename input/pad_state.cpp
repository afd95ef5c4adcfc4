#include "input/pad_machine.h"

namespace {

bool Active(std::int32_t state) { return state == PadPressed || state == PadHeld; }

// A long hold alternates between 30000 and 30001 instead of overflowing.
void CountUp(std::int32_t& count) { count = count > 30000 ? 30000 : count + 1; }

// The four diagonals with their two directions, in the order they are decided.
struct Diagonal {
  int input, vertical, horizontal;
};
constexpr Diagonal kDiagonals[4] = {
    {PadUpLeft, PadUp, PadLeft},
    {PadDownLeft, PadDown, PadLeft},
    {PadUpRight, PadUp, PadRight},
    {PadDownRight, PadDown, PadRight},
};

// Raw flag index of each direction and button; the diagonals have none.
constexpr int kRawIndex[kPadInputs] = {0, 1, 2, 3, -1, -1, -1, -1, 4, 5, 6, 7, 8, 9, 10, 11};

// A direction still down whose diagonal was carrying the input at the previous
// read, while the diagonal's other direction has just come up: the player sees
// the direction start now, so it is reported as a new press.
bool FreedFromDiagonal(const PadState& record, int direction, const RawPad& raw) {
  for (const Diagonal& d : kDiagonals) {
    if (d.vertical != direction && d.horizontal != direction) continue;
    int other = d.vertical == direction ? d.horizontal : d.vertical;
    if (Active(record.State[d.input]) && !raw.down[kRawIndex[other]]) return true;
  }
  return false;
}

}  // namespace

void PadState::ClearPadState() {
  for (int i = 0; i < kPadInputs; ++i) {
    HoldCount[i] = 0;
    State[i] = PadNone;
  }
}

void UpdatePad(PadState* record, PadState* state, const RawPad& raw) {
  PadState& r = *record;
  // The counters handed back are those from before this read.
  for (int i = 0; i < kPadInputs; ++i) state->HoldCount[i] = r.HoldCount[i];

  // Directions, then buttons. The diagonals' previous states are still in the
  // record while this runs, which the freed-direction test relies on.
  for (int i = 0; i < kPadInputs; ++i) {
    int rawIndex = kRawIndex[i];
    if (rawIndex < 0) continue;
    std::int32_t s = r.State[i];
    std::int32_t c = r.HoldCount[i];
    std::int32_t next;
    if (raw.down[rawIndex]) {
      if (!Active(s)) {
        next = PadPressed;
      } else {
        next = i <= PadRight && FreedFromDiagonal(r, i, raw) ? PadPressed : PadHeld;
        CountUp(c);
      }
    } else if (s == PadPressed || c > 0) {
      next = PadReleased;
      c = 0;
    } else {
      next = PadNone;
    }
    r.State[i] = next;
    r.HoldCount[i] = c;
    state->State[i] = next;
  }

  // A diagonal is on when both its directions are active in the record being
  // handed back. An active diagonal takes the input over: its directions read
  // as nothing there (the record keeps their real states), which also keeps
  // any later diagonal from sharing a direction with it.
  for (const Diagonal& d : kDiagonals) {
    std::int32_t s = r.State[d.input];
    std::int32_t c = r.HoldCount[d.input];
    std::int32_t next;
    if (Active(state->State[d.vertical]) && Active(state->State[d.horizontal])) {
      if (!Active(s)) {
        next = PadPressed;
      } else {
        next = PadHeld;
        CountUp(c);
      }
      state->State[d.vertical] = PadNone;
      state->State[d.horizontal] = PadNone;
    } else if (s == PadPressed || c > 0) {
      next = PadReleased;
      c = 0;
    } else {
      next = PadNone;
    }
    r.State[d.input] = next;
    r.HoldCount[d.input] = c;
    state->State[d.input] = next;
  }
}
