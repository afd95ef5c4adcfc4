/*
 * Drives the reveal from one counter, RevealCount: RevealStep advances it and picks the sounds,
 * while DrawFinalScore reads it to choose how many digits of Score to draw.
 */
#include "game/final_score.h"

#include "base/settings_file.h"
#include "game/digits.h"
#include "game/gallery_images.h"
#include "game/gallery_record.h"
#include "game/scene_draw.h"
#include "sound/wave_table.h"

void RevealStep() {
  // Once the count is 5, further calls do nothing, so the record check and fanfare cannot repeat.
  if (RevealCount >= 5) return;
  ++RevealCount;
  if (RevealCount >= 2 && RevealCount <= 4) PlayWave(TickWave, -1);
  if (RevealCount == 5 && Score > HighScore) {
    PlayWave(HighScoreWave, -1);
    HighScore = Score;
    KeepNewRecord();
  }
}

int RevealedDigits(int revealCount) {
  if (revealCount < 2) return 0;
  if (revealCount > 4) return 3;
  return revealCount - 1;
}

void DrawFinalScore() {
  GalleryImages& images = Gallery();
  DrawWhole(images.ScoreBackImage, 160 - images.ScoreBackImage.GetWidth() / 2, 80);
  int digits[3];
  ThreeDigits(Score, digits);
  int shown = RevealedDigits(RevealCount);
  for (int i = 0; i < shown; ++i) {
    DrawDigit(images.BigDigitStrip, BigDigitWidth, digits[i], 112 + BigDigitWidth * i, 100);
  }
}
