/*
 * Draws the panels and the points row from the shared scene record without changing it. Each
 * panel's backing picture goes down before its digits, since later draws land on top. The caller
 * chooses whether time and shots are shown live or at fixed values.
 */
#include "game/gallery_hud.h"

#include "game/digits.h"
#include "game/gallery_images.h"
#include "game/gallery_record.h"
#include "game/scene_draw.h"

namespace {

constexpr int IconRightX = 287;
constexpr int IconSpacing = 15;
constexpr int IconY = 141;

}  // namespace

int ShotIconPositions(int n, int xs[6]) {
  if (n < 0) n = 0;
  // Keeps the writes inside the caller's six-element array.
  if (n > ShotCount) n = ShotCount;
  // Right-aligned: for n = 2, j = 0 gives 287 - 15 = 272 and j = 1 gives 287, so icons disappear
  // from the left as shots are spent.
  for (int j = 0; j < n; ++j) xs[j] = IconRightX - IconSpacing * (n - 1 - j);
  return n;
}

void DrawHud(HudTime time, HudShots shots) {
  GalleryImages& images = Gallery();

  int timeDigits[3] = {0, 0, 0};
  if (time == HudTime::Left) TimeDigits(TimeLeft, timeDigits);
  DrawWhole(images.TimeBackImage, 200, 104);
  DrawDigit(images.DigitStrip, DigitWidth, timeDigits[0], 262, 105);
  DrawDigit(images.DigitStrip, DigitWidth, timeDigits[1], 278, 105);
  DrawDigit(images.DigitStrip, DigitWidth, timeDigits[2], 288, 105);

  DrawWhole(images.RoundBackImage, 200, 123);
  DrawDigit(images.DigitStrip, DigitWidth, RoundNo, 288, 124);

  int scoreDigits[3];
  ThreeDigits(Score, scoreDigits);
  DrawWhole(images.ScoreBackImage, 200, 175);
  for (int i = 0; i < 3; ++i) {
    DrawDigit(images.BigDigitStrip, BigDigitWidth, scoreDigits[i], 205 + BigDigitWidth * i, 193);
  }

  DrawWhole(images.FrameImage, 5, 5);

  int xs[6];
  int icons = ShotIconPositions(shots == HudShots::All ? ShotCount : ShotsLeft, xs);
  for (int j = 0; j < icons; ++j) DrawWhole(images.ShotIconImage, xs[j], IconY);
}

void DrawPointsRow() {
  Sprite& strip = Gallery().DigitStrip;
  for (int i = 0; i < RevealCount && i < TargetCount; ++i) {
    // Takes the targets in the order TallyStep adds them: i = 0 is the last target at x 260, i = 4
    // the first at x 40.
    int points = TargetPoints[TargetCount - 1 - i];
    int x = 260 - TargetSpacing * i;
    // Centred on the target's scoring centre, x + 10: one digit is 10 wide,
    // the two of a 10 are 20 wide.
    if (points >= 10) {
      DrawDigit(strip, DigitWidth, 1, x, 75);
      DrawDigit(strip, DigitWidth, 0, x + DigitWidth, 75);
    } else {
      DrawDigit(strip, DigitWidth, points, x + 5, 75);
    }
  }
}
