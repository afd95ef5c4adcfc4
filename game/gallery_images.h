// The shooting gallery's pictures, kept in Sprite handles that are built
// empty on first use and live until the program ends. Every entry of the
// scene loads them again; loading a handle releases what it held.
#pragma once

#include "graphics/sprite.h"

constexpr int GunSetCount = 11;   // lowered (0) to raised and ready (10)
constexpr int FiringCount = 8;    // the gun firing, frames 0..7
constexpr int TargetFrameCount = 10;  // a target turning, frames 0..9

constexpr int DigitWidth = 10;     // cell width of DigitStrip
constexpr int BigDigitWidth = 32;  // cell width of BigDigitStrip

struct GalleryImages {
  Sprite GunSetImages[GunSetCount];
  Sprite FiringImages[FiringCount];
  Sprite TargetImages[TargetFrameCount];
  Sprite CursorImage;
  Sprite HoleImage;
  Sprite FrameImage;
  Sprite ScoreBackImage;
  Sprite RoundBackImage;
  Sprite TimeBackImage;
  Sprite ShotIconImage;
  Sprite DigitStrip;
  Sprite BigDigitStrip;
  Sprite WhiteSheet;
};

// The one set of handles, constructed on the first call; at exit the handles
// release their objects in the reverse order of construction.
GalleryImages& Gallery();
