// The scene fields of a pass record: the state of the scene that ran, as it
// stands after the pass.
#include "game/gallery_record.h"
#include "game/logo_scene.h"
#include "game/title_scene.h"
#include "platform/headless/trace.h"

namespace headless {

// The scene number picks which globals are added to the caller's record: 0 the logo's, 1 the
// title's, 2 the gallery's. They are read at the moment of the call, so it has to come after the
// pass for the record to show the state that pass left.
void WriteSceneFields(JsonLine& line, int scene) {
  switch (scene) {
    case 0:
      line.Int("LogoState", LogoState)
          .Float("LogoClock", LogoClock)
          .Float("LogoTick", LogoTick)
          .Float("LogoBrightness", LogoBrightness);
      break;
    case 1:
      line.Int("TitleState", TitleState)
          .Float("TitleClock", TitleClock)
          .Float("TitleFade", TitleFade)
          .Int("StartVisible", StartVisible);
      break;
    case 2:
      // The two arrays at the end carry TargetCount and ShotCount elements.
      line.Int("GalleryState", GalleryState)
          .Int("RoundNo", RoundNo)
          .Float("StepClock", StepClock)
          .Float("StateClock", StateClock)
          .Int("TargetY", TargetY)
          .Int("AnimFrame", AnimFrame)
          .Int("RecoilTicks", RecoilTicks)
          .Float("TimeLeft", TimeLeft)
          .Float("FadeLevel", FadeLevel)
          .Int("ShotsLeft", ShotsLeft)
          .Int("GunReady", GunReady)
          .Float("CursorX", CursorX)
          .Float("CursorSpeed", CursorSpeed)
          .Int("RevealCount", RevealCount)
          .Int("Score", Score)
          .IntArray("TargetPoints", TargetPoints, TargetCount)
          .IntArray("HoleX", HoleX, ShotCount);
      break;
    // Any other scene number adds no fields, so the record keeps what it already held.
    default:
      break;
  }
}

}  // namespace headless
