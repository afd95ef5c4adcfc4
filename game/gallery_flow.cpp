#include "game/gallery_flow.h"

#include "base/shell_state.h"
#include "game/final_score.h"
#include "game/fixed_step.h"
#include "game/gallery_aim.h"
#include "game/gallery_entry.h"
#include "game/gallery_images.h"
#include "game/gallery_layers.h"
#include "game/gallery_record.h"
#include "game/gallery_scoring.h"
#include "game/game_random.h"
#include "game/scene_pads.h"
#include "game/scenes.h"
#include "graphics/blit.h"
#include "graphics/present.h"
#include "sound/midi.h"
#include "sound/wave_table.h"

namespace {

constexpr int LastRound = 5;
constexpr int GunRaised = GunSetCount - 1;
constexpr int TargetFacing = TargetFrameCount - 1;

void ClearClocks() {
  StepClock = 0;
  StateClock = 0;
}

// A timed state adds the pass's time and ends once it is strictly over.
bool StateTimeOver(double duration) {
  StateClock += DeltaTime;
  return StateClock > duration;
}

void RunFadeIn() {
  for (int n = AdvanceSteps(StepClock, 0.015); n > 0; --n) {
    if (FadeLevel > 0.01) FadeLevel -= 0.01;
  }
  if (StateTimeOver(2.0)) {
    GalleryState = TargetsIn;
    ClearClocks();
  }
}

void RunTargetsIn() {
  for (int n = AdvanceSteps(StepClock, 0.015); n > 0; --n) {
    if (TargetY < TargetRowTop) TargetY += 1;
  }
  if (StateTimeOver(2.0)) {
    GalleryState = WaitStart;
    ClearClocks();
    CursorX = 290 + game_random::Next() % 20;
    TimeLeft = RoundTimeLimit(RoundNo);
    PlayWave(ReadyWave, -1);
  }
}

// Only a new press starts the round: a button still down from the title
// reads as held and must be let go first.
void RunWaitStart(PadState& keys, PadState& stick) {
  ReadScenePads(keys, stick);
  if (StartPressed(keys, stick)) {
    GalleryState = GunUp;
    ClearClocks();
    AnimFrame = 0;
  }
}

void RunGunUp() {
  for (int n = AdvanceSteps(StepClock, 0.05); n > 0; --n) {
    if (AnimFrame < GunRaised) AnimFrame += 1;
  }
  if (StateTimeOver(1.5)) {
    GalleryState = TargetsTurn;
    ClearClocks();
    AnimFrame = 0;
    PlayWave(GoWave, -1);
  }
}

// Untimed: ends on the pass that shows the targets facing the player.
void RunTargetsTurn() {
  for (int n = AdvanceSteps(StepClock, 0.025); n > 0; --n) {
    if (AnimFrame < TargetFacing) AnimFrame += 1;
  }
  if (AnimFrame == TargetFacing) {
    GalleryState = Shooting;
    RecoilTicks = 0;
    ShotsLeft = ShotCount;
    StepClock = 0;
  }
}

void RunShooting(PadState& keys, PadState& stick) {
  StepClock += DeltaTime;
  StateClock += DeltaTime;
  // The countdown runs before the ticks, so a shot can still be fired in the
  // ticks of the pass on which the time reaches 0.
  for (int n = TakeSteps(StateClock, 0.01); n > 0; --n) {
    if (TimeLeft > 0) {
      TimeLeft -= 0.01;
    } else {
      TimeLeft = 0;
    }
  }
  for (int n = TakeSteps(StepClock, 0.015); n > 0; --n) ShootingTick(keys, stick);
  FiringFrameUpdate();
  if (!(TimeLeft > 0)) {
    // StateClock keeps what the countdown left: the gun-down counts on from it.
    GalleryState = GunDown;
    RecoilTicks = 0;
    StepClock = 0;
    AnimFrame = GunRaised;
  }
}

void RunGunDown() {
  for (int n = AdvanceSteps(StepClock, 0.05); n > 0; --n) {
    if (AnimFrame > 0) AnimFrame -= 1;
  }
  if (StateTimeOver(1.5)) {
    GalleryState = Tally;
    ClearClocks();
    AnimFrame = 0;
    RevealCount = 0;
    ScoreTargets();
  }
}

void RunTally() {
  for (int n = AdvanceSteps(StepClock, 1.0); n > 0; --n) TallyStep();
  if (StateTimeOver(8.0)) {
    if (RoundNo < LastRound) {
      GalleryState = TargetsIn;
      for (int& x : HoleX) x = 0;
      TargetY = TargetRowStart;
      RoundNo += 1;
    } else {
      GalleryState = FinalScore;
      StopMidi();
      RevealCount = 0;
    }
    AnimFrame = 0;
    ClearClocks();
  }
}

void LeaveGallery() {
  FreeWave(ShotWave);
  FreeWave(ReadyWave);
  FreeWave(GoWave);
  FreeWave(TickWave);
  FreeWave(HighScoreWave);
  // The pictures stay loaded until the next visit reloads them.
  SceneNo = 1;
  PrevSceneNo = 0;
}

// No press counts before the whole score is out: the pads are not even read
// until then.
void RunFinalScore(PadState& keys, PadState& stick) {
  for (int n = AdvanceSteps(StepClock, 1.0); n > 0; --n) RevealStep();
  if (RevealCount >= 5) {
    ReadScenePads(keys, stick);
    if (StartPressed(keys, stick)) LeaveGallery();
  }
}

}  // namespace

void RunGalleryState(PadState& keys, PadState& stick) {
  switch (GalleryState) {
    case FadeIn: RunFadeIn(); break;
    case TargetsIn: RunTargetsIn(); break;
    case WaitStart: RunWaitStart(keys, stick); break;
    case GunUp: RunGunUp(); break;
    case TargetsTurn: RunTargetsTurn(); break;
    case Shooting: RunShooting(keys, stick); break;
    case GunDown: RunGunDown(); break;
    case Tally: RunTally(); break;
    case FinalScore: RunFinalScore(keys, stick); break;
    default: break;
  }
}

void SceneGame() {
  PadState keys;
  PadState stick;
  keys.ClearPadState();
  stick.ClearPadState();

  if (SceneEntry) EnterGallery();

  ClearScreen();
  DrawGalleryLayers();
  PresentFrame();
  RunGalleryState(keys, stick);
}
