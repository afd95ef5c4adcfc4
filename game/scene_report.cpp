// The state of each scene as a recording run reports it.
#include "game/scene_report.h"

#include "game/gallery_record.h"
#include "game/logo_scene.h"
#include "game/title_scene.h"

// The case numbers are those SceneNo uses: LeaveTitle sets 2 to start the gallery. The caller
// passes the scene that ran, since SceneNo may already name the next one.
void ReportSceneState(platform::PassReport& report, int scene) {
  switch (scene) {
    case 0:
      report.Int("LogoState", LogoState)
          .Float("LogoClock", LogoClock)
          .Float("LogoTick", LogoTick)
          .Float("LogoBrightness", LogoBrightness);
      break;
    case 1:
      // On the pass that leaves the title these still read TitleWashing and a full TitleFade,
      // because LeaveTitle resets neither; EnterTitle does.
      report.Int("TitleState", TitleState)
          .Float("TitleClock", TitleClock)
          .Float("TitleFade", TitleFade)
          .Int("StartVisible", StartVisible);
      break;
    case 2:
      // TargetCount and ShotCount are the lengths reported for the two arrays, so they must match
      // TargetPoints and HoleX.
      report.Int("GalleryState", GalleryState)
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
    default:
      break;
  }
}
