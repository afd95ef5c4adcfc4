#include "app/app_init.h"

#include "base/devices.h"
#include "base/settings_file.h"
#include "base/shell_state.h"
#include "graphics/display.h"
#include "input/input.h"
#include "platform/window.h"
#include "sound/midi.h"
#include "sound/wave_table.h"

void StartSoundAndInput() {
  // The sound comes up before the music, whose synthesizer plays into the
  // first slot of the wave table.
  InitSound();
  ResetWaveTable();
  InitMidi();
  AllocateInputBlock();
  RefreshJoysticks();
}

void InitApp() {
  // Each service reports its own failure; the game goes on without it. The
  // sound, the music and the joysticks start once the display is up: a
  // display that fails leaves the game without them too.
  GameInput.InitInput();
  if (InitDisplay(320, 240, 2)) StartSoundAndInput();
  LoadSettings();
  SceneNo = 0;
  PrevSceneNo = 0;
}

namespace {
bool SettingsWritten = false;
}

void SaveSettingsOnShutdown() {
  // Once per run: a second Escape, or the close that follows the first,
  // finds the high score already kept.
  if (SettingsWritten) return;
  SettingsWritten = true;
  SaveSettings();
}

void OnKeyDown(int key) {
  if (key != VK_ESCAPE) return;
  SaveSettingsOnShutdown();
  QuitApp();
}

int QuitApp() {
  CloseMidi();
  platform::ReleaseCursorClip();
  ReleaseDisplay();
  ReleaseSound();
  FreeInputBlock();
  // Started by Escape: the window still has to be closed. A close from
  // outside is already on its way.
  if (QuitState == 0) devices::PostWindowMessage(WM_CLOSE, 0, 0);
  QuitState = 2;
  return 1;
}
