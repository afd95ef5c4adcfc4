/*
 * Turns the holes of a round into points per target, then adds them to the total one target per
 * step. ScoreTargets has to run before the first TallyStep, with RevealCount back at 0.
 */
#include "game/gallery_scoring.h"

#include <cstdlib>

#include "game/gallery_record.h"
#include "sound/wave_table.h"

int ScoringCentre(int k) { return 50 + TargetSpacing * k; }

int PointsForDistance(int d) {
  // Upper bound of each band, best band first.
  static const int bandEnd[10] = {1, 3, 5, 7, 9, 11, 13, 16, 19, 22};
  for (int band = 0; band < 10; ++band) {
    // The first bound that reaches d decides: d = 4 passes 1 and 3, stops at 5 in band 2 and gives
    // 8.
    if (d <= bandEnd[band]) return 10 - band;
  }
  return 0;
}

void ScoreTargets() {
  for (int k = 0; k < TargetCount; ++k) {
    int nearest = 1000;
    for (int i = 0; i < ShotCount; ++i) {
      int d = std::abs(ScoringCentre(k) - HoleX[i]);
      if (d < nearest) nearest = d;
    }
    TargetPoints[k] = PointsForDistance(nearest);
  }
}

void TallyStep() {
  if (RevealCount >= TargetCount) return;
  Score += TargetPoints[TargetCount - 1 - RevealCount];
  ++RevealCount;
  PlayWave(TickWave, -1);
}
