// Numbers as the scenes show them: three decimal digits drawn one by one
// from a strip of the digits 0 to 9.
#pragma once

// Hundreds, tens and ones of value, leading zeros kept (85 gives 0, 8, 5).
// The strips hold one cell per digit and three cells show at most 999, so a
// value outside 0..999 is clamped first: negative shows 0, 0, 0 and anything
// above 999 shows 9, 9, 9. No digit can then point outside its strip.
void ThreeDigits(int value, int digits[3]);

// Whole seconds, tenths and hundredths of a time left, each product taken in
// float from the float value and truncated toward zero. A value at or below
// zero (the countdown may end a hair under it) shows 0, 0, 0.
void TimeDigits(float timeLeft, int digits[3]);

// Digit 0..9 of a strip whose cells are cellWidth pixels wide: its source
// left edge. A digit outside 0..9 is pulled to the nearest cell.
int DigitCellLeft(int digit, int cellWidth);
