// The final score screen after round 5: the total revealed digit by digit,
// and the high score raised when it is beaten.
#pragma once

// One second of the reveal: the hundreds, tens and ones appear at steps 2, 3
// and 4 with a tick; at step 5 a score strictly above the high score becomes
// the new high score, with its fanfare.
void RevealStep();

// The score panel centred and the digits revealed so far.
void DrawFinalScore();

// How many of the score's three digits RevealCount shows (0..3).
int RevealedDigits(int revealCount);
