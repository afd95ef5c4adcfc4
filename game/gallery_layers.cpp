/*
 * Composes one pass's picture by mapping the current state to a gun frame and a target frame, then
 * drawing from back to front. Either lookup gives null when its object has no place in the state,
 * and that layer is skipped. AnimFrame is shared by several animations, so the state decides which
 * picture set it indexes.
 */
#include "game/gallery_layers.h"

#include "game/final_score.h"
#include "game/gallery_aim.h"
#include "game/gallery_hud.h"
#include "game/gallery_images.h"
#include "game/gallery_record.h"
#include "game/scene_draw.h"
#include "graphics/effects.h"

namespace {

Sprite* GunOf(int state) {
  GalleryImages& images = Gallery();
  switch (state) {
    case FadeIn:
    case TargetsIn:
    case WaitStart:
    case Tally:
      return &images.GunSetImages[0];
    case GunUp:
    case GunDown:
      // AnimFrame climbs from 0 to 10 in GunUp and falls from 10 to 0 in GunDown, so it stays
      // within the eleven gun pictures.
      return &images.GunSetImages[AnimFrame];
    case TargetsTurn:
      return &images.GunSetImages[GunSetCount - 1];
    case Shooting:
      return &ShootingGunImage();
    default:
      return nullptr;
  }
}

// The row's frame and top, or null while it is not on screen.
Sprite* TargetFrameOf(int state, int* y) {
  GalleryImages& images = Gallery();
  switch (state) {
    case TargetsIn:
    case WaitStart:
    case GunUp:
      *y = TargetY;
      return &images.TargetImages[0];
    case TargetsTurn:
      *y = TargetRowTop;
      // RunGunUp zeroes AnimFrame on the way into this state, so the turn starts at frame 0 and
      // stops at 9.
      return &images.TargetImages[AnimFrame];
    case Shooting:
    case GunDown:
    case Tally:
      *y = TargetRowTop;
      return &images.TargetImages[TargetFrameCount - 1];
    default:
      return nullptr;
  }
}

}  // namespace

void DrawGalleryLayers() {
  int state = GalleryState;
  if (state == FinalScore) {
    DrawFinalScore();
    return;
  }

  if (Sprite* gun = GunOf(state)) DrawWhole(*gun, GunX, GunY);

  int rowY = 0;
  if (Sprite* target = TargetFrameOf(state, &rowY)) {
    // Above the top edge while sliding in; the draw clips what lies outside.
    for (int k = 0; k < TargetCount; ++k) DrawWhole(*target, TargetRowLeft + TargetSpacing * k, rowY);
  }

  if (state == Shooting || state == GunDown || state == Tally) DrawHoles();
  if (state == Shooting) DrawCursor();
  if (state == Tally) DrawPointsRow();

  HudTime time = (state == FadeIn || state == TargetsIn) ? HudTime::Zeros : HudTime::Left;
  // Depends on the numeric order of the states: up to TargetsTurn, ShotsLeft can still hold the
  // previous round's count, as it is refilled only when Shooting begins.
  HudShots shots = state <= TargetsTurn ? HudShots::All : HudShots::Left;
  DrawHud(time, shots);

  // Drawn last so that the sheet whitens the panels as well as the playfield.
  if (state == FadeIn) {
    Sprite& sheet = Gallery().WhiteSheet;
    DrawObjectAlpha(0, 0, FadeLevel, sheet.GetObjectNo(), 0, 0, sheet.GetWidth(), sheet.GetHeight());
  }
}
