// Weak stand-ins for the drawing, sound and pad services the scenes call,
// until those subsystems are in; each real definition replaces its stand-in
// at link time. Goes away once graphics, sound and input have landed.
#include "graphics/blit.h"
#include "graphics/effects.h"
#include "graphics/present.h"
#include "graphics/sprite.h"
#include "input/input.h"
#include "sound/wave_load.h"
#include "sound/wave_table.h"

#define PENDING __attribute__((weak))

PENDING Sprite::~Sprite() {}
PENDING void Sprite::Load(const char*, int) {}
PENDING void Sprite::Create(int, int, int, int) {}
PENDING void Sprite::Release() {}
PENDING int ClearScreen() { return 0; }
PENDING void DrawObject(int, int, int, int, int, int, int, int) {}
PENDING int DrawObjectHalf(int, int, int, int, int, int, int) { return 1; }
PENDING int DrawObjectAlpha(int, int, float, int, int, int, int, int) { return 1; }
PENDING int DrawObjectBright(int, int, float, int, int, int, int, int) { return 1; }
PENDING void PresentFrame() {}
PENDING int LoadWave(const char*, int) { return 0; }
PENDING void PlayWave(int, int) {}
PENDING void FreeWave(int) {}
PENDING void PadState::ClearPadState() {
  for (int i = 0; i < kPadInputs; ++i) HoldCount[i] = State[i] = 0;
}
PENDING void Input::ReadPad(PadState* state, int) { state->ClearPadState(); }
