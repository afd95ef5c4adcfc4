// The MIDI file parser of the music player, and the built-in synthesizer
// fed with what it parsed: whatever the file holds, the parser reads only
// what is there and hands on only well-formed channel messages in time
// order, which the synthesizer plays without fault. Then both players play
// the file for a few seconds as the looping game plays its music: the
// sequencer through its command strings, started again at each end, and
// FluidSynth (with a soundfont, where one is installed) repeating it. A
// player that hangs on a file is a time-out; one that repeats a piece
// faster than its own length breaks an invariant.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz_support.h"
#include "platform/gm_synth.h"
#include "platform/headless/run_state.h"
#include "platform/messages.h"
#include "base/message_queue.h"
#include "platform/window.h"
#include "sound/mixer.h"
#include "sound/music/fallback_synth.h"
#include "sound/music/mci.h"
#include "sound/music/smf_file.h"
#include "sound/music/smf_instruments.h"

namespace {

constexpr int kRate = 44100;
constexpr int kFramesBetweenEvents = 16;
constexpr std::size_t kMaxEventsPlayed = 2048;
constexpr int kPlayFrames = 2 * kRate;  // of each player
constexpr int kBlockFrames = 1024;       // as an audio device pulls them
constexpr const char* kSoundfont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// The end notifications waiting in the window's queue.
int TakeEnds() {
  int ends = 0;
  platform::Message m;
  while (PeekWindowMessage(&m)) {
    if (m.message == MM_MCINOTIFY && m.wParam == MCI_NOTIFY_SUCCESSFUL) ++ends;
  }
  return ends;
}

// The sequencer, as the game drives it: open, play with notify, and at each
// end a seek to the start and another play.
void PlayOnTheSequencer(const char* path, const sound::SmfSong& song) {
  const std::string open = std::string("open \"") + path + "\" type sequencer alias midi";
  TakeEnds();
  if (sound::MciSendString(open.c_str(), nullptr, 0, false) != 0) return;
  sound::MciSendString("seek midi to start", nullptr, 0, false);
  sound::MciSendString("play midi notify", nullptr, 0, true);
  std::int16_t out[2 * kBlockFrames];
  std::uint64_t rendered = 0;
  long long ends = 0;
  for (int done = 0; done < kPlayFrames; done += kBlockFrames) {
    sound::MixAudio(out, kBlockFrames);
    rendered += kBlockFrames;
    const int now = TakeEnds();
    ends += now;
    if (now > 0) {
      sound::MciSendString("seek midi to start", nullptr, 0, false);
      sound::MciSendString("play midi notify", nullptr, 0, true);
    }
  }
  fuzz::Check(song.endSample > 0 && std::uint64_t(ends) <= rendered / song.endSample + 1,
              "the sequencer repeats a piece faster than its length");
  sound::MciSendString("close midi", nullptr, 0, false);
  TakeEnds();
}

// FluidSynth repeating the piece as for the looping game.
void PlayOnTheSynthesizer(const std::vector<std::uint8_t>& file, const sound::SmfSong& song) {
  static const bool started = [] {
    headless::Script script;
    script.soundfont = kSoundfont;
    headless::SetRun(script, headless::Options{});
    return platform::StartMidiSynth() && platform::OpenMidiOutput(0);
  }();
  if (!started) return;
  const std::vector<platform::MidiInstrument> instruments = sound::SmfInstruments(song);
  if (!platform::PlayMidiFile(file.data(), file.size(), instruments.data(), instruments.size(), 9999999,
                              song.endSample))
    return;
  std::int16_t out[2 * kBlockFrames];
  for (int done = 0; done < kPlayFrames; done += kBlockFrames) platform::RenderMidiSynth(out, kBlockFrames);
  fuzz::Check(platform::MidiFilePlaying(), "a repeating piece stopped");
  platform::StopMidiFile();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A block of exactly the input's size, so that a read past it is caught.
  std::vector<std::uint8_t> file(data, data + size);
  sound::SmfSong song;
  if (!sound::ParseSmf(file.data(), file.size(), kRate, &song)) {
    fuzz::Check(song.events.empty() && song.trackCount == 0, "a refused file left events behind");
    return 0;
  }
  fuzz::Check(song.format == 0 || song.format == 1, "format neither 0 nor 1");
  fuzz::Check(song.trackCount >= 1, "a song without tracks");
  for (std::size_t i = 0; i < song.events.size(); ++i) {
    const sound::SmfEvent& e = song.events[i];
    fuzz::Check(e.status >= 0x80 && e.status <= 0xEF, "not a channel message");
    fuzz::Check(e.data1 < 0x80 && e.data2 < 0x80, "a data byte with its top bit set");
    fuzz::Check(e.tick <= song.endTick && e.sample <= song.endSample, "an event after the end");
    if (i > 0) {
      fuzz::Check(song.events[i - 1].tick <= e.tick && song.events[i - 1].sample <= e.sample,
                  "events out of time order");
    }
  }

  static sound::FallbackSynth synth;
  synth.Reset();
  std::int16_t out[2 * kFramesBetweenEvents];
  for (std::size_t i = 0; i < song.events.size() && i < kMaxEventsPlayed; ++i) {
    const sound::SmfEvent& e = song.events[i];
    synth.Message(e.status, e.data1, e.data2);
    synth.Render(out, kFramesBetweenEvents);
  }
  synth.ReleaseAll();
  synth.Render(out, kFramesBetweenEvents);
  fuzz::Check(synth.ActiveVoices() >= 0 && synth.ActiveVoices() <= sound::FallbackSynth::kVoices,
              "voice count out of range");

  static fuzz::InputFile input(".mid");
  const char* path = input.Write(data, size);
  if (song.endSample == 0) {
    // No length: neither player may take it.
    fuzz::Check(sound::MciSendString(("open \"" + std::string(path) + "\" alias midi").c_str(), nullptr, 0, false) != 0,
                "the sequencer opened a piece of no length");
    return 0;
  }
  PlayOnTheSequencer(path, song);
  PlayOnTheSynthesizer(file, song);
  return 0;
}
