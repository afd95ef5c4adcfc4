#include "game/gallery_aim.h"

#include "game/gallery_images.h"
#include "game/gallery_record.h"
#include "game/scene_draw.h"
#include "game/scene_pads.h"
#include "sound/wave_table.h"

namespace {

// The cross-hair moves only while strictly inside these; each move is tested
// before it is made, so it stays strictly between 7 and 313.
constexpr int CursorRightBound = 310;
constexpr int CursorLeftBound = 10;

}  // namespace

void ShootingTick(PadState& keys, PadState& stick) {
  ReadScenePads(keys, stick);

  CursorSpeed = HeldOnEither(keys, stick, PadButton1) ? 3.0 : 1.5;

  if (PressedOnEither(keys, stick, PadButton2) && GunReady == 1 && ShotsLeft > 0) {
    HoleX[ShotCount - ShotsLeft] = static_cast<int>(CursorX);
    --ShotsLeft;
    GunReady = 0;
    RecoilTicks = 0;
    AnimFrame = 0;
    PlayWave(ShotWave, -1);
  }

  // A direction reads PadHeld only from its second read on, and not while it
  // is part of a diagonal: a single-tick tap moves nothing.
  if (HeldOnEither(keys, stick, PadRight) && CursorX < CursorRightBound) CursorX += CursorSpeed;
  if (HeldOnEither(keys, stick, PadLeft) && CursorX > CursorLeftBound) CursorX -= CursorSpeed;

  if (GunReady == 0) ++RecoilTicks;
}

void FiringFrameUpdate() {
  if (RecoilTicks > 2) {
    int frames = (RecoilTicks - 1) / 2;
    RecoilTicks -= 2 * frames;
    AnimFrame += frames;
  }
  if (AnimFrame > FiringCount - 1) {
    RecoilTicks = 0;
    AnimFrame = 0;
    GunReady = 1;
  }
}

Sprite& ShootingGunImage() {
  GalleryImages& images = Gallery();
  // A frame past the last firing frame is left when the previous round's time
  // ran out mid-animation; the raised gun shows until this pass's update.
  if (GunReady == 1 || AnimFrame < 0 || AnimFrame > FiringCount - 1) {
    return images.GunSetImages[GunSetCount - 1];
  }
  return images.FiringImages[AnimFrame];
}

void DrawHoles() {
  Sprite& hole = Gallery().HoleImage;
  int w = hole.GetWidth();
  int h = hole.GetHeight();
  for (int i = 0; i <= ShotCount - 1 - ShotsLeft; ++i) {
    DrawWhole(hole, HoleX[i] - w / 2, FireLineY - h / 2);
  }
}

void DrawCursor() {
  Sprite& cursor = Gallery().CursorImage;
  int w = cursor.GetWidth();
  int h = cursor.GetHeight();
  DrawWhole(cursor, static_cast<int>(CursorX - w / 2), FireLineY - h / 2);
}
