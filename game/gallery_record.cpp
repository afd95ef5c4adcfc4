/*
 * Defines the values that the gallery's flow, drawing and scoring share, and restores them for a
 * new game.
 */
#include "game/gallery_record.h"

int GalleryState = FadeIn;
int RoundNo = 1;
float StepClock = 0;
float StateClock = 0;
int TargetY = TargetRowStart;
int AnimFrame = 0;
int RecoilTicks = 0;
float TimeLeft = 0;
float FadeLevel = 1.0f;
int ShotsLeft = ShotCount;
int GunReady = 1;
float CursorX = 0;
float CursorSpeed = 0;
int RevealCount = 0;
int Score = 0;
int TargetPoints[TargetCount] = {};
int HoleX[ShotCount] = {};

int ShotWave = 0;
int ReadyWave = 0;
int GoWave = 0;
int TickWave = 0;
int HighScoreWave = 0;

float RoundTimeLimit(int round) {
  // Rounds 2 and 4 are short, the last one shortest.
  static const float limits[5] = {3.5f, 2.5f, 3.5f, 2.5f, 2.0f};
  // Clamping keeps the index within 0 to 4: round 0 is read as 1 (3.5 s), round 6 as 5 (2.0 s).
  if (round < 1) round = 1;
  if (round > 5) round = 5;
  return limits[round - 1];
}

void ResetGalleryRecord() {
  for (int& points : TargetPoints) points = 0;
  for (int& x : HoleX) x = 0;
  GalleryState = FadeIn;
  RoundNo = 1;
  StepClock = 0;
  StateClock = 0;
  TargetY = TargetRowStart;
  RecoilTicks = 0;
  AnimFrame = 0;
  TimeLeft = 0;
  FadeLevel = 1.0;
  ShotsLeft = ShotCount;
  // The last round's time can run out during the firing animation, leaving this at 0, and a new
  // game must start able to fire.
  GunReady = 1;
  RevealCount = 0;
  Score = 0;
}
