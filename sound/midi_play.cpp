// Playing, stopping and looping the piece on either path.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "base/app_path.h"
#include "base/devices.h"
#include "platform/event_log.h"
#include "platform/gm_synth.h"
#include "platform/timer.h"
#include "sound/midi.h"
#include "sound/mixer.h"
#include "sound/music/mci.h"
#include "sound/music/smf_file.h"
#include "sound/music/smf_instruments.h"

namespace {

// The synthesizer's repeat count for a looping piece: as good as endless.
constexpr int kLoopRepeats = 9999999;

bool MusicSegment = false;  // the synthesizer path has a piece loaded

// Hands the file to the synthesizer. Its reader may be lenient, so the file
// is checked with the game's own reader first: a damaged file plays nothing
// instead of noise.
bool PlayOnSynth(const char* path, int repeats) {
  std::vector<std::uint8_t> bytes;
  sound::SmfSong song;
  if (!sound::ReadSmfFile(path, &bytes) || !sound::ParseSmf(bytes.data(), bytes.size(), sound::kMixerRate, &song))
    return false;
  const std::vector<platform::MidiInstrument> instruments = sound::SmfInstruments(song);
  return devices::PlayMidiFile(bytes.data(), bytes.size(), instruments.data(), instruments.size(), repeats,
                               song.endSample);
}

}  // namespace

void PlayMidi(const char* name, int loop) {
  const std::string full = std::string(GetAppPath()) + name;
  const char* path = full.c_str();

  if (!UseDirectMusic) {
    const std::string open = "open \"" + full + "\" type sequencer alias midi";
    const char* command = open.c_str();
    if (MusicPlaying) StopMidi();
    // Results unchecked: where the machine's sequencer cannot open or play
    // the piece, MciSendString hands it to the built-in one.
    sound::MciSendString(command, nullptr, 0, false);
    sound::MciSendString("seek midi to start", nullptr, 0, false);
    sound::MciSendString("play midi notify", nullptr, 0, true);
  } else {
    platform::StopMidiFile();
    MusicSegment = PlayOnSynth(path, loop ? kLoopRepeats : 0);
    if (MusicSegment) MusicCheckTime = devices::TimerMs() + 3000;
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
    sound::MciSendString("stop midi", nullptr, 0, false);
    sound::MciSendString("close midi", nullptr, 0, false);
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
  sound::MciSendString("seek midi to start", nullptr, 0, false);
  sound::MciSendString("play midi notify", nullptr, 0, true);
}

void CheckMusicEnd() {
  if (!UseDirectMusic || MusicPlaying != 1 || MusicLoop != 0) return;
  // The time still to wait, taken modulo 2^32, so that a check due past the
  // timer's wrap comes when it is due and not at once.
  if (static_cast<std::int32_t>(devices::TimerMs() - MusicCheckTime) < 0) return;
  if (!devices::MidiFilePlaying()) StopMidi();
  MusicCheckTime = devices::TimerMs() + 1000;
}
