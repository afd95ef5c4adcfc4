/*
 * Turns elapsed time into a count of whole steps, leaving at most one step's worth in the clock.
 */
#include "game/fixed_step.h"

#include "base/shell_state.h"

int TakeSteps(float& clock, double step) {
  int steps = 0;
  while (clock > step) {
    clock -= step;
    ++steps;
  }
  return steps;
}

int AdvanceSteps(float& clock, double step) {
  clock += DeltaTime;
  return TakeSteps(clock, step);
}
