// Weak stand-ins for services whose subsystems have not landed yet; each real
// definition replaces its stand-in at link time. This file goes away once
// every subsystem is in.
#include "graphics/display.h"
#include "graphics/present_rect.h"
#include "input/input.h"
#include "platform/mci.h"
#include "sound/midi.h"
#include "sound/wave_table.h"

#define PENDING __attribute__((weak))

PENDING int InitDisplay(int, int, int) { return 0; }
PENDING void ReleaseDisplay() {}
PENDING bool DisplayExists() { return false; }
PENDING int MusicPlaying = 0;
PENDING int InitMidi() { return 0; }
PENDING void CloseMidi() {}
PENDING void CheckMusicEnd() {}
PENDING void ReplayMidi() {}
PENDING void PlayMidi(const char*, int) {}
PENDING void StopMidi() {}
PENDING int platform::MciSendString(const char*, char* reply, unsigned size, bool) {
  if (reply && size) reply[0] = 0;
  return 1;
}
PENDING int JoystickCount = 0;
PENDING Input::Input() {}
PENDING Input::~Input() {}
PENDING void Input::InitInput() {}
PENDING void Input::ReleaseInput() {}
PENDING Input GameInput;
PENDING void RefreshJoysticks() {}
PENDING void AllocateInputBlock() {}
PENDING void FreeInputBlock() {}
PENDING void SetPresentOrigin(int, int) {}
