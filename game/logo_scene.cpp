#include "game/logo_scene.h"

#include "base/frame_clock.h"
#include "base/shell_state.h"
#include "game/fixed_step.h"
#include "game/scene_pads.h"
#include "game/scenes.h"
#include "graphics/blit.h"
#include "graphics/effects.h"
#include "graphics/present.h"
#include "graphics/sprite.h"
#include "sound/wave_load.h"
#include "sound/wave_table.h"

int LogoFirst = 1;
int LogoState = LogoDarkWait;
float LogoClock = 0;
float LogoTick = 0;
float LogoBrightness = 0;
int LogoWave = 0;

Sprite& LogoImage() {
  static Sprite image;
  return image;
}

namespace {

constexpr double FadeStep = 0.015;
constexpr double BrightnessStep = 0.005;

void SetUpLogo() {
  LogoState = LogoDarkWait;
  LogoTick = 0;
  LogoClock = 0;
  DeltaTime = 0;
  LogoBrightness = 0;
  LogoFirst = 0;
  LogoImage().Load("Bmp\\Logo.bmp", 1);
  LogoWave = LoadWave("Wav\\Logo.wav", 1);
  // A second of the screen as it was; the wait also restarts the frame clock.
  WaitTime(1000);
  PlayWave(LogoWave, -1);
}

// A press on both pads at once counts once.
bool SkipPressed() {
  PadState keys;
  PadState stick;
  keys.ClearPadState();
  stick.ClearPadState();
  ReadScenePads(keys, stick);
  return StartPressed(keys, stick);
}

void DrawLogo() {
  Sprite& image = LogoImage();
  int w = image.GetWidth();
  int h = image.GetHeight();
  DrawObjectBright(160 - w / 2, 120 - h / 2, LogoBrightness, image.GetObjectNo(), 0, 0, w, h);
}

void LeaveLogo() {
  LogoFirst = 1;
  LogoImage().Release();
  FreeWave(LogoWave);  // cuts the sound if it still plays
  SceneNo = 1;
  PrevSceneNo = 0;
}

// A wait that only counts the time in the state.
bool ClockOver(double duration) {
  LogoClock += DeltaTime;
  return LogoClock > duration;
}

void MoveTo(int state) {
  LogoState = state;
  LogoClock = 0;
}

}  // namespace

void AdvanceLogo() {
  switch (LogoState) {
    case LogoDarkWait:
      // No fade yet, but the steps keep the accumulator small for the fade-in.
      AdvanceSteps(LogoTick, FadeStep);
      if (ClockOver(1.0)) MoveTo(LogoFadeIn);
      break;
    case LogoFadeIn:
      for (int n = AdvanceSteps(LogoTick, FadeStep); n > 0; --n) LogoBrightness += BrightnessStep;
      if (LogoBrightness > 1.0) MoveTo(LogoHold);
      break;
    case LogoHold:
      if (ClockOver(2.0)) MoveTo(LogoFadeOut);
      break;
    case LogoFadeOut:
      for (int n = AdvanceSteps(LogoTick, FadeStep); n > 0; --n) LogoBrightness -= BrightnessStep;
      if (LogoBrightness <= 0.0) MoveTo(LogoDarkPause);
      break;
    case LogoDarkPause:
      if (ClockOver(0.5)) MoveTo(LogoLeave);
      break;
    default:
      break;
  }
}

void SceneLogo() {
  if (LogoFirst == 1) SetUpLogo();

  ClearScreen();
  if (SkipPressed()) LogoState = LogoLeave;

  if (LogoState == LogoLeave) {
    LeaveLogo();
    PresentFrame();  // one black frame
    return;
  }
  if (LogoState == LogoFadeIn || LogoState == LogoHold || LogoState == LogoFadeOut) DrawLogo();
  AdvanceLogo();
  PresentFrame();
}
