// The music with a soundfont: FluidSynth as the one output port, its output
// in wave slot 0, looping by repeat count and CheckMusicEnd's schedule.
#include <gtest/gtest.h>

#include <cstdlib>

#include "music/music_support.h"
#include "platform/gm_synth.h"
#include "sound/mixer.h"
#include "sound/music/mci.h"
#include "platform/timer.h"
#include "sound/wave_load.h"

namespace {

using namespace musictest;

class SynthPath : public MusicRun {
 protected:
  void SetUp() override {
    if (!FileExists(kSmallSoundfont)) GTEST_SKIP() << "no soundfont at " << kSmallSoundfont;
    Start(kSmallSoundfont);
    WriteMidi("001.mid", midi_bytes::OneNote(96));  // half a second
  }

  // Plays `name` without looping and runs the main loop until the music is
  // stopped: when the synthesizer finished the piece and when CheckMusicEnd
  // noticed, in ms from the start.
  struct Ending {
    std::uint32_t ended = 0, stopped = 0;
  };
  Ending PlayToTheEnd(const char* name) {
    const std::uint32_t start = platform::TimerMs();
    PlayMidi(name, 0);
    EXPECT_EQ(MusicCheckTime, start + 3000);
    Ending e;
    for (int t = 10; t <= 12000 && !e.stopped; t += 10) {
      Run(10);
      if (!e.ended && !platform::MidiFilePlaying()) e.ended = platform::TimerMs() - start;
      if (!MusicPlaying) e.stopped = platform::TimerMs() - start;
    }
    return e;
  }
};

// The first check at or after the end: at 3 s, then once a second.
std::uint32_t FirstCheckAfter(std::uint32_t ended) {
  return ended <= 3000 ? 3000 : 3000 + (ended - 3000 + 999) / 1000 * 1000;
}

TEST_F(SynthPath, SetsUpOnePortWhoseOutputIsWaveSlotZero) {
  EXPECT_EQ(initResult_, 1);
  EXPECT_EQ(UseDirectMusic, 1);
  EXPECT_EQ(MusicPlaying, 0);
  EXPECT_EQ(MusicLoop, 1);
  EXPECT_EQ(MidiPortCount, 1);
  EXPECT_EQ(MidiDefaultPort, 0);
  EXPECT_STREQ(MidiPortNames[0], "FluidSynth software synthesizer");  // its first 31 bytes
  EXPECT_EQ(MidiPortNames[1][0], '\0');
  const WaveSlot& slot = WaveTable[0];
  EXPECT_EQ(slot.InUse, 1);
  EXPECT_EQ(slot.MixCount, 1);
  EXPECT_EQ(slot.VaryAllowed, 0);
  EXPECT_STREQ(slot.Name, "DirectMusic");
  EXPECT_EQ(slot.BaseFrequency, 44100u);
  ASSERT_NE(slot.Buffers[0], nullptr);
  EXPECT_TRUE(slot.Buffers[0]->IsPlaying());

  // The game's own waves are numbered from 1.
  std::system(("mkdir -p '" + dir_ + "/Wav'").c_str());
  midi_bytes::Bytes wave = {'R', 'I', 'F', 'F', 40, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 16, 0, 0, 0,
                            1, 0, 1, 0, 0x44, 0xAC, 0, 0, 0x88, 0x58, 1, 0, 2, 0, 16, 0,
                            'd', 'a', 't', 'a', 4, 0, 0, 0, 0x10, 0, 0x20, 0};
  std::ofstream(dir_ + "/Wav/Shot.wav", std::ios::binary)
      .write(reinterpret_cast<const char*>(wave.data()), std::streamsize(wave.size()));
  EXPECT_EQ(LoadWave("Wav\\Shot.wav", 1), 1);
  EXPECT_EQ(LoadWave("Wav\\Shot.wav", 1), 2);
  EXPECT_EQ(Count(Trace(), "\"event\":\"box\""), 0);
}

TEST_F(SynthPath, OpeningAPortThatIsNotListedFailsWithTheMessage) {
  EXPECT_EQ(OpenMidiPort(3, 2, 22, 8), 0);
  EXPECT_EQ(Count(Trace(), "\"text\":\"Port : MIDIポートが使えません\""), 1);
  EXPECT_EQ(UseDirectMusic, 1);
  EXPECT_EQ(OpenMidiPort(-1, 2, 22, 8), 1);  // the default port again
  EXPECT_STREQ(WaveTable[0].Name, "DirectMusic");
}

TEST_F(SynthPath, LoopingPieceRepeatsOnItsOwn) {
  PlayMidi("Midi\\001.mid", 1);
  EXPECT_EQ(MusicPlaying, 1);
  EXPECT_TRUE(Run(5000).empty());  // nothing goes through the window
  EXPECT_EQ(MusicPlaying, 1);
  EXPECT_TRUE(platform::MidiFilePlaying());
  auto audio = Audio();
  EXPECT_GT(Rms(audio, 0.05, 0.45), 300.0);
  EXPECT_GT(Rms(audio, 4.05, 4.45), 300.0);  // the ninth time round
  EXPECT_EQ(Count(Trace(), "\"op\":\"play\""), 1);
}

TEST_F(SynthPath, NonLoopingPieceIsFoundEndedThreeSecondsOnThenEverySecond) {
  WriteMidi("long.mid", midi_bytes::OneNote(672, 48));  // 3.5 s of strings
  const Ending e = PlayToTheEnd("Midi\\long.mid");
  ASSERT_GT(e.ended, 3500u);
  EXPECT_EQ(e.stopped, FirstCheckAfter(e.ended));
  EXPECT_EQ(Count(Trace(), "\"op\":\"stop\""), 1);
  auto audio = Audio();
  EXPECT_GT(Rms(audio, 1.0, 3.0), 300.0);
  EXPECT_LT(Rms(audio, e.stopped / 1000.0 - 0.5, e.stopped / 1000.0), 5.0);
}

TEST_F(SynthPath, ShortNonLoopingPieceIsNotAskedAboutBeforeThreeSeconds) {
  WriteMidi("short.mid", midi_bytes::OneNote(10, 115));  // a woodblock's tap
  const Ending e = PlayToTheEnd("Midi\\short.mid");
  EXPECT_LT(e.ended, 3000u);
  EXPECT_EQ(e.stopped, 3000u);
}

// Without a recording a repeating piece is counted, not synthesized, and a
// piece played once still ends when FluidSynth says it does.
TEST_F(SynthPath, EndsComeAtTheSameTimesWhenNothingIsRecorded) {
  const Ending recorded = PlayToTheEnd("Midi\\001.mid");
  TearDown();
  Start(kSmallSoundfont, false);
  WriteMidi("001.mid", midi_bytes::OneNote(96));
  const Ending skipped = PlayToTheEnd("Midi\\001.mid");
  EXPECT_EQ(skipped.ended, recorded.ended);
  EXPECT_EQ(skipped.stopped, recorded.stopped);
  PlayMidi("Midi\\001.mid", 1);
  headless::AdvanceClock(3600u * 1000u);
  EXPECT_TRUE(platform::MidiFilePlaying());
  Run(4000);
  EXPECT_EQ(MusicPlaying, 1);
}

TEST_F(SynthPath, HalfSecondPieceEndsAtTheFirstCheckAfterItsSoundDiesAway) {
  const Ending e = PlayToTheEnd("Midi\\001.mid");
  EXPECT_GT(e.ended, 500u);
  EXPECT_EQ(e.stopped, FirstCheckAfter(e.ended));
}

// The first check keeps its time when the timer wraps before it, during the
// piece or just before the check.
TEST_F(SynthPath, ChecksComeOnTimeAcrossTheTimerWrap) {
  const Ending unwrapped = PlayToTheEnd("Midi\\001.mid");
  for (std::uint32_t beforeWrap : {1000u, 2995u}) {
    TearDown();
    Start(kSmallSoundfont, false, 0u - beforeWrap);
    WriteMidi("001.mid", midi_bytes::OneNote(96));
    const Ending e = PlayToTheEnd("Midi\\001.mid");
    EXPECT_EQ(e.ended, unwrapped.ended) << beforeWrap << " ms before the wrap";
    EXPECT_EQ(e.stopped, unwrapped.stopped) << beforeWrap << " ms before the wrap";
  }
}

TEST_F(SynthPath, StopSilencesAtOnceAndAStopWithNothingPlayingDoesNothing) {
  StopMidi();
  EXPECT_EQ(Count(Trace(), "\"event\":\"music\""), 0);
  WriteMidi("long.mid", midi_bytes::OneNote(672, 48));
  PlayMidi("Midi\\long.mid", 1);
  Run(1000);
  StopMidi();
  EXPECT_EQ(MusicPlaying, 0);
  EXPECT_FALSE(platform::MidiFilePlaying());
  Run(1000);
  EXPECT_EQ(Count(Trace(), "\"op\":\"stop\""), 1);
  auto audio = Audio();
  EXPECT_GT(Rms(audio, 0.5, 1.0), 300.0);
  EXPECT_LT(Rms(audio, 1.5, 2.0), 5.0);
}

TEST_F(SynthPath, SecondPlayReplacesTheFirstPiece) {
  WriteMidi("long.mid", midi_bytes::OneNote(672, 48));
  PlayMidi("Midi\\long.mid", 1);
  Run(500);
  // The looping piece gives way; the short one's end is what counts now.
  const Ending e = PlayToTheEnd("Midi\\001.mid");
  EXPECT_EQ(e.stopped, FirstCheckAfter(e.ended));
  const std::string trace = Trace();
  EXPECT_EQ(Count(trace, "\"op\":\"play\""), 2);
  EXPECT_EQ(Count(trace, "\"op\":\"stop\""), 1);  // CheckMusicEnd's: the replaced piece has none
}

TEST_F(SynthPath, MissingFileLeavesTheFlagsSetAndNothingPlaying) {
  PlayMidi("Midi\\none.mid", 1);
  EXPECT_EQ(MusicPlaying, 1);
  EXPECT_FALSE(platform::MidiFilePlaying());
  Run(4000);
  EXPECT_EQ(MusicPlaying, 1);  // looping: CheckMusicEnd leaves it alone
  EXPECT_LT(Rms(Audio(), 0.0, 4.0), 5.0);
  EXPECT_EQ(Count(Trace(), "\"event\":\"box\""), 0);
}

TEST_F(SynthPath, ShutdownLeavesSlotZeroToTheSoundAndRendersSilence) {
  PlayMidi("Midi\\001.mid", 1);
  Run(200);
  CloseMidi();
  EXPECT_EQ(Count(Trace(), "\"op\":\"stop\""), 0);
  EXPECT_NE(WaveTable[0].Buffers[0], nullptr);
  Run(500);  // the mixer still reads the stream
  EXPECT_EQ(Rms(Audio(), 0.3, 0.7), 0.0);
}

// The same calls at the same virtual times render the same audio.
TEST(SynthPathRuns, AreRepeatable) {
  if (!FileExists(kSmallSoundfont)) GTEST_SKIP() << "no soundfont";
  struct Once : MusicRun {
    void TestBody() override {}
    std::vector<std::int16_t> Play() {
      Start(kSmallSoundfont);
      midi_bytes::Track t;
      t.Event(0, {0xC0, 24}).Event(0, {0x90, 64, 100}).Event(0, {0x99, 36, 120}).Event(192, {0x80, 64, 0}).End();
      WriteMidi("001.mid", midi_bytes::File(0, 96, {t}));
      PlayMidi("Midi\\001.mid", 1);
      Run(1500);
      auto audio = Audio();
      TearDown();
      return audio;
    }
  };
  Once a, b;
  auto first = a.Play(), second = b.Play();
  EXPECT_GT(Rms(first, 0.1, 0.4), 300.0);
  EXPECT_EQ(first, second);
}

// FluidSynth fills a table from rand() when its first synthesizer is made;
// the game's sequence must not notice. Exits 0 when it did not.
void StartSynthBetweenDraws() {
  int expected[8];
  int got[8];
  std::srand(1234);
  for (int& r : expected) r = std::rand();
  headless::Script script;
  script.soundfont = kSmallSoundfont;
  headless::SetRun(script, headless::Options{});
  std::srand(1234);
  got[0] = std::rand();
  const bool started = platform::StartMidiSynth();
  for (int i = 1; i < 8; ++i) got[i] = std::rand();
  std::exit(started && std::equal(got, got + 8, expected) ? 0 : 1);
}

// Run in a fresh process, where no synthesizer has been made yet.
TEST(SynthPathRandom, StartingTheSynthesizerLeavesTheGameSequenceAlone) {
  if (!FileExists(kSmallSoundfont)) GTEST_SKIP() << "no soundfont";
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(StartSynthBetweenDraws(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
