// Fixed-step accumulators: the scenes run their animations at the same speed
// whatever the frame rate by stepping a float clock in whole steps.
#pragma once

// Takes whole steps out of an accumulator that the caller has already
// advanced: while clock > step, clock -= step. Returns the number of steps
// taken. The comparison and the subtraction are done in double with the
// clock stored back as float after each step, as the game's timing does with
// its written constants; the remainder stays in the clock for the next pass.
int TakeSteps(float& clock, double step);

// Adds DeltaTime to the clock first, then takes the steps.
int AdvanceSteps(float& clock, double step);
