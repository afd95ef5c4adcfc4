// The title: the title picture, a blinking start prompt and the high score;
// a press of button 1 or 2 plays the start sound and washes the screen out
// to white, then the gallery begins.
#pragma once

#include "graphics/sprite.h"

// TitleState values.
enum TitleStateNo {
  TitleWaiting = 0,   // waiting for the start press
  TitleWashing = 1,   // fading to white
};

extern int TitleState;    // TitleStateNo
extern float TitleClock;  // waiting: time since the last blink; washing: fade-step accumulator
extern float TitleFade;   // weight of the white sheet while washing, 0.5 up to 1.0
extern int StartVisible;  // waiting: 1 draws the prompt opaque, 0 half-translucent
extern int StartWave;

struct TitleImages {
  Sprite TitleImage;       // full screen, at (0, 0)
  Sprite StartImage;       // the start prompt, at (110, 175)
  Sprite TitleDigitStrip;  // digits 0..9, cells 10 wide
  Sprite TitleWhiteSheet;  // 320 x 240 of white
};

// The scene's pictures, built on the first call and kept to the end of the
// program; loaded at every entry and released when the scene is left.
TitleImages& TitleSprites();

// Where the high score's digits go and their width.
constexpr int HighScoreX = 270;
constexpr int HighScoreY = 9;
constexpr int TitleDigitWidth = 10;

// One pass of the blink: after more than half a second the prompt changes
// between opaque and half-translucent and the clock starts again from 0.
void BlinkStart();

// One pass of the white wash: 0.005 more white per 0.015 s, up to 1.0.
// True once the sheet is full.
bool WashToWhite();
