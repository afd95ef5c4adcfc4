// Scoring a round: each target by the bullet hole nearest its centre.
#pragma once

// The scoring centre of target k (0..4 from the left): 50, 105, ... 270.
int ScoringCentre(int k);

// Points for a hole d pixels (d >= 0) from a scoring centre: 10 within a
// pixel, falling by one per two pixels down to 4 points, then per three
// pixels; 0 from 23 pixels on.
int PointsForDistance(int d);

// Fills TargetPoints from HoleX. Every slot counts, fired or not: an unfired
// slot holds 0, at least 50 pixels from every centre, so it never scores.
// A target counts only its nearest hole.
void ScoreTargets();

// One second of the tally: adds the next target's points, right to left, and
// plays the tick, until all five are in.
void TallyStep();
