/*
 * Splits numbers into digits by division and remainder, and turns a digit into its pixel offset in
 * a strip.
 */
#include "game/digits.h"

void ThreeDigits(int value, int digits[3]) {
  if (value < 0) value = 0;
  if (value > 999) value = 999;
  digits[0] = value / 100;
  digits[1] = value % 100 / 10;
  digits[2] = value % 10;
}

void TimeDigits(float timeLeft, int digits[3]) {
  // Negated so that NaN also gives zeros instead of reaching the casts.
  if (!(timeLeft > 0)) {
    digits[0] = digits[1] = digits[2] = 0;
    return;
  }
  digits[0] = static_cast<int>(timeLeft);
  digits[1] = static_cast<int>(timeLeft * 10) % 10;
  digits[2] = static_cast<int>(timeLeft * 100) % 10;
}

int DigitCellLeft(int digit, int cellWidth) {
  if (digit < 0) digit = 0;
  if (digit > 9) digit = 9;
  return digit * cellWidth;
}
