// Playing, stopping and looping the piece on either path.
#include <cstdio>

#include "app/app_path.h"
#include "platform/event_log.h"
#include "platform/mci.h"
#include "platform/midi.h"
#include "platform/timer.h"
#include "sound/midi.h"

namespace {

// The synthesizer's repeat count for a looping piece: as good as endless.
constexpr int kLoopRepeats = 9999999;

bool MusicSegment = false;  // the synthesizer path has a piece loaded

}  // namespace

void PlayMidi(const char* name, int loop) {
  char path[1024];
  std::snprintf(path, sizeof path, "%s%s", GetAppPath(), name);

  if (!UseDirectMusic) {
    char command[1100];
    std::snprintf(command, sizeof command, "open \"%s\" type sequencer alias midi", path);
    if (MusicPlaying) StopMidi();
    // Results unchecked: a piece that cannot play leaves the music silent.
    platform::MciSendString(command, nullptr, 0, false);
    platform::MciSendString("seek midi to start", nullptr, 0, false);
    platform::MciSendString("play midi notify", nullptr, 0, true);
  } else {
    platform::StopMidiFile();
    MusicSegment = platform::PlayMidiFile(path, loop ? kLoopRepeats : 0);
    if (MusicSegment) MusicCheckTime = platform::TimerMs() + 3000;
  }
  MusicLoop = loop;
  MusicPlaying = 1;
  platform::LogMusicPlay(name, loop);
}

void StopMidi() {
  if (!MusicPlaying) return;
  if (UseDirectMusic) {
    platform::StopMidiFile();
    MusicSegment = false;
  } else {
    platform::MciSendString("stop midi", nullptr, 0, false);
    platform::MciSendString("close midi", nullptr, 0, false);
  }
  MusicPlaying = 0;
  platform::LogMusicStop();
}

void ReplayMidi() {
  if (UseDirectMusic) return;  // the synthesizer's repeat count loops the piece
  if (!MusicLoop) {
    StopMidi();
    return;
  }
  platform::MciSendString("seek midi to start", nullptr, 0, false);
  platform::MciSendString("play midi notify", nullptr, 0, true);
}

void CheckMusicEnd() {
  if (!UseDirectMusic || MusicPlaying != 1 || MusicLoop != 0) return;
  if (platform::TimerMs() < MusicCheckTime) return;
  if (!platform::MidiFilePlaying()) StopMidi();
  MusicCheckTime = platform::TimerMs() + 1000;
}
