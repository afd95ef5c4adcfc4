#include "app/main_loop.h"

#include <cstdint>

#include "app/app_init.h"
#include "app/window_proc.h"
#include "base/devices.h"
#include "base/frame_clock.h"
#include "base/settings_file.h"
#include "base/shell_state.h"
#include "game/game_random.h"
#include "game/scene_report.h"
#include "game/scenes.h"
#include "platform/event_log.h"
#include "platform/timer.h"
#include "platform/window.h"
#include "sound/midi.h"

SceneFunction SceneTable[kSceneCount] = {SceneLogo, SceneTitle, SceneGame};

namespace {

void RunScene(int scene) {
  // An unknown scene runs nothing, but time still passes.
  if (scene >= 0 && scene < kSceneCount) SceneTable[scene]();
}

}  // namespace

void IdlePass() {
  const std::uint32_t now = devices::TimerMs();
  // Unsigned difference: still the true small step when the timer wraps.
  DeltaTime = static_cast<float>(now - FrameClock) * 0.001f;
  FrameClock = devices::TimerMs();
  // What the trace reports: the scene's entry may set DeltaTime to 0.
  const float passDelta = DeltaTime;

  const int scene = SceneNo;
  const int entry = SceneEntry;
  RunScene(scene);
  CheckMusicEnd();

  // A scene that switched (or set PrevSceneNo to 0) is entered afresh on the
  // next pass.
  SceneEntry = SceneNo != PrevSceneNo ? 1 : 0;
  PrevSceneNo = SceneNo;
  platform::PassReport report;
  report.Int("t", now).Float("dt", passDelta).Int("scene", scene).Int("entry", entry);
  ReportSceneState(report, scene);
  report.Int("HighScore", HighScore);
  devices::PassDone();
  platform::IdlePassDone(report);
}

namespace {

int RunGame() {
  if (!devices::CreateGameWindow("KESTRAVO", GameWindowProc)) return 0;
  game_random::Seed(devices::RandomSeed());
  InitApp();
  ResetFrameClock();

  for (;;) {
    platform::Message msg;
    if (devices::PeekWindowMessage(&msg)) {
      if (msg.message == WM_QUIT) return 0;
      devices::DispatchWindowMessage(msg);
      continue;
    }
    if (!AppActive) {
      // Inactive: no scene runs and no game time passes.
      devices::WaitWindowMessage();
      continue;
    }
    IdlePass();
  }
}

}  // namespace

int WinMain() {
  // Recorded or replayed where the program was asked to (--record, --replay).
  devices::BeginRun();
  const int code = RunGame();
  devices::EndRun(code);
  return code;
}
