// The shooting gallery's scene record: plain globals that keep their values
// from pass to pass and from one visit to the next, set afresh on entry.
// Times are in seconds.
#pragma once

// GalleryState values.
enum GalleryStateNo {
  FadeIn = 0,       // the playfield and panels appear out of white
  TargetsIn = 1,    // the row of targets slides down into place
  WaitStart = 2,    // waits for a button press
  GunUp = 3,        // the gun is raised
  TargetsTurn = 4,  // the targets turn to face the player
  Shooting = 5,     // the timed shooting phase
  GunDown = 6,      // the gun is lowered
  Tally = 7,        // each target's points are added, one per second
  FinalScore = 8,   // after round 5: the total, the high score, back to the title
};

constexpr int TargetCount = 5;
constexpr int ShotCount = 6;

extern int GalleryState;  // GalleryStateNo
extern int RoundNo;       // 1..5
extern float StepClock;   // accumulates DeltaTime for the fixed steps
extern float StateClock;  // time in the state; in Shooting the countdown's accumulator
extern int TargetY;       // top of the target row while it slides in, -46 up to 25
extern int AnimFrame;     // frame of the state's animation: gun, targets or firing
extern int RecoilTicks;   // shooting ticks counted towards the next firing frame
extern float TimeLeft;    // time left in the shooting phase
extern float FadeLevel;   // weight of the white sheet in the fade-in
extern int ShotsLeft;     // 6..0
extern int GunReady;      // 1 while the gun may fire
extern float CursorX;     // x of the cross-hair's centre
extern float CursorSpeed; // pixels per shooting tick, 1.5 or 3.0
extern int RevealCount;   // steps taken in the tally and in the final reveal, 0..5
extern int Score;         // the game's total, 0..250
extern int TargetPoints[TargetCount];  // points of each target, left to right
extern int HoleX[ShotCount];           // x of each hole in the order fired; 0 = not fired

// Wave numbers of the scene's sounds.
extern int ShotWave;
extern int ReadyWave;
extern int GoWave;
extern int TickWave;
extern int HighScoreWave;

// The target row and the line of fire.
constexpr int TargetRowLeft = 27;  // left edge of target 0
constexpr int TargetSpacing = 55;  // from one target to the next
constexpr int TargetRowTop = 25;   // the row in place
constexpr int TargetRowStart = -46;  // the row above the screen, before it slides in
constexpr int FireLineY = 48;      // cross-hair and holes are centred on it
constexpr int GunX = 0;
constexpr int GunY = 80;

// The record as a new game starts: state, round, clocks, shots and score.
// The cross-hair is placed when each round starts.
void ResetGalleryRecord();

// The shooting phase's time limit of a round (1..5).
float RoundTimeLimit(int round);
