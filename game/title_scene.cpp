/*
 * Runs the title as two states, chosen on each pass by TitleState. The entry pass resets the
 * state, loads the pictures and sound, then goes straight on to waiting, which draws, blinks and
 * looks for a press. A press hands over to washing, which fades until the sheet is full, then
 * releases what entry loaded and switches SceneNo.
 */
#include "game/title_scene.h"

#include "base/frame_clock.h"
#include "base/settings_file.h"
#include "base/shell_state.h"
#include "game/digits.h"
#include "game/fixed_step.h"
#include "game/scene_draw.h"
#include "game/scene_pads.h"
#include "game/scenes.h"
#include "graphics/blit.h"
#include "graphics/effects.h"
#include "graphics/present.h"
#include "sound/wave_load.h"
#include "sound/wave_table.h"

int TitleState = TitleWaiting;
float TitleClock = 0;
float TitleFade = 0.5f;
int StartVisible = 0;
int StartWave = 0;

TitleImages& TitleSprites() {
  static TitleImages images;
  return images;
}

namespace {

constexpr int SystemMemory = 1;
constexpr int StartX = 110;
constexpr int StartY = 175;

void EnterTitle() {
  TitleState = TitleWaiting;
  TitleClock = 0;
  TitleFade = 0.5;
  StartVisible = 0;
  TakeRecordSavedElsewhere();
  TitleImages& images = TitleSprites();
  images.TitleImage.Load("Bmp\\Title.bmp", SystemMemory);
  images.StartImage.Load("Bmp\\Start.bmp", SystemMemory);
  images.TitleDigitStrip.Load("Bmp\\Number.bmp", SystemMemory);
  images.TitleWhiteSheet.Create(320, 240, 0xFFFFFF, SystemMemory);
  StartWave = LoadWave("Wav\\Start.wav", 1);
  // A black screen for a second before the title shows.
  ClearScreen();
  PresentFrame();
  WaitTime(1000);
  // RunWaiting follows in this same pass and BlinkStart adds DeltaTime, so the load and the wait
  // must not count towards the first blink.
  DeltaTime = 0;
}

void LeaveTitle() {
  FreeWave(StartWave);
  TitleImages& images = TitleSprites();
  images.TitleImage.Release();
  images.StartImage.Release();
  images.TitleDigitStrip.Release();
  images.TitleWhiteSheet.Release();
  PrevSceneNo = 0;
  SceneNo = 2;
}

// The title, the prompt and the high score. The prompt blinks only while
// waiting; during the wash it is opaque.
void DrawTitle(bool promptOpaque) {
  TitleImages& images = TitleSprites();
  DrawWhole(images.TitleImage, 0, 0);
  Sprite& start = images.StartImage;
  if (promptOpaque) {
    DrawWhole(start, StartX, StartY);
  } else {
    DrawObjectHalf(StartX, StartY, start.GetObjectNo(), 0, 0, start.GetWidth(), start.GetHeight());
  }
  int digits[3];
  ThreeDigits(HighScore, digits);
  for (int i = 0; i < 3; ++i) {
    DrawDigit(images.TitleDigitStrip, TitleDigitWidth, digits[i], HighScoreX + TitleDigitWidth * i, HighScoreY);
  }
}

void RunWaiting() {
  DrawTitle(StartVisible == 1);
  PresentFrame();
  BlinkStart();
  // Read after the frame is out: the frame of the press still shows waiting.
  PadState keys;
  PadState stick;
  keys.ClearPadState();
  stick.ClearPadState();
  ReadScenePads(keys, stick);
  if (StartPressed(keys, stick)) {
    PlayWave(StartWave, -1);
    // The clock changes meaning here: 0.4 s left from the blink would otherwise count as 26 fade
    // steps at once.
    TitleClock = 0;
    TitleState = TitleWashing;
  }
}

void RunWashing() {
  // Stepped before drawing, so the last frame shown has the sheet at full weight.
  bool full = WashToWhite();
  DrawTitle(true);
  Sprite& sheet = TitleSprites().TitleWhiteSheet;
  DrawObjectAlpha(0, 0, TitleFade, sheet.GetObjectNo(), 0, 0, 320, 240);
  PresentFrame();
  // Must come last, as LeaveTitle releases the pictures and the sheet drawn above.
  if (full) LeaveTitle();
}

}  // namespace

void BlinkStart() {
  TitleClock += DeltaTime;
  if (TitleClock > 0.5) {
    TitleClock = 0;  // the remainder is dropped, so the blink runs a little slow
    StartVisible = !StartVisible;
  }
}

bool WashToWhite() {
  for (int n = AdvanceSteps(TitleClock, 0.015); n > 0; --n) {
    // From 0.5 this takes about 100 steps, or 1.5 s. The test stops surplus steps of a long pass
    // from going further past 1.0.
    if (TitleFade < 1.0) TitleFade += 0.005;
  }
  return TitleFade >= 1.0;
}

void SceneTitle() {
  if (SceneEntry) EnterTitle();
  if (TitleState == TitleWaiting) {
    RunWaiting();
  } else {
    RunWashing();
  }
}
