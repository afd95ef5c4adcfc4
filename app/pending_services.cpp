// Weak stand-ins for services whose subsystems have not landed yet; each real
// definition replaces its stand-in at link time. This file goes away once
// every subsystem is in.
#include "platform/mci.h"
#include "sound/midi.h"

#define PENDING __attribute__((weak))

PENDING int MusicPlaying = 0;
PENDING int InitMidi() { return 0; }
PENDING void CloseMidi() {}
PENDING void CheckMusicEnd() {}
PENDING void ReplayMidi() {}
PENDING int platform::MciSendString(const char*, char* reply, unsigned size, bool) {
  if (reply && size) reply[0] = 0;
  return 1;
}
