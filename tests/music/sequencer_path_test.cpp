// The music without a soundfont: the built-in sequencer driven by command
// strings, looping through its end notification and the window procedure.
#include <gtest/gtest.h>

#include "music/music_support.h"
#include "sound/music/mci.h"

namespace {

using namespace musictest;

class SequencerPath : public MusicRun {
 protected:
  void SetUp() override {
    Start("");
    WriteMidi("001.mid", midi_bytes::OneNote(96));  // half a second
  }
  static std::string Mode() {
    char reply[32] = {};
    if (sound::MciSendString("status midi mode", reply, sizeof reply, false) != 0) return "(closed)";
    return reply;
  }
};

TEST_F(SequencerPath, IsChosenWithoutASoundfontAndLeavesSlotZeroFree) {
  EXPECT_EQ(initResult_, 0);
  EXPECT_EQ(UseDirectMusic, 0);
  EXPECT_EQ(MusicPlaying, 0);
  EXPECT_EQ(MusicLoop, 1);
  EXPECT_EQ(MidiPortCount, -1);
  EXPECT_EQ(MidiDefaultPort, -1);
  EXPECT_EQ(WaveTable[0].InUse, 0);
  EXPECT_EQ(OpenMidiPort(-1, 2, 22, 8), 0);
}

TEST_F(SequencerPath, LoopingPieceStartsAgainAtEveryEnd) {
  PlayMidi("Midi\\001.mid", 1);
  EXPECT_EQ(MusicPlaying, 1);
  EXPECT_EQ(Mode(), "playing");
  // Ends at 0.5, 1.0, 1.5 and 2.0 s: each end notification is answered by a
  // seek to the start and a new play.
  EXPECT_EQ(Run(2000), (std::vector<WPARAM>(4, MCI_NOTIFY_SUCCESSFUL)));
  EXPECT_EQ(MusicPlaying, 1);
  EXPECT_EQ(Mode(), "playing");
  const std::string trace = Trace();
  EXPECT_EQ(Count(trace, "\"op\":\"play\",\"name\":\"Midi\\\\001.mid\",\"loop\":1"), 1) << trace;
  EXPECT_EQ(Count(trace, "\"op\":\"stop\""), 0);
  auto audio = Audio();
  EXPECT_GT(Rms(audio, 0.05, 0.45), 300.0);
  EXPECT_GT(Rms(audio, 1.55, 1.95), 300.0);  // the fourth time round
}

// Without a recording the piece is not synthesized, but its ends come at the
// same times.
TEST_F(SequencerPath, EndsComeAtTheSameTimesWhenNothingIsRecorded) {
  TearDown();
  Start("", false);
  WriteMidi("001.mid", midi_bytes::OneNote(96));
  PlayMidi("Midi\\001.mid", 1);
  EXPECT_EQ(Run(2000), (std::vector<WPARAM>(4, MCI_NOTIFY_SUCCESSFUL)));
  StopMidi();
  Pump();  // the stop's abort
  PlayMidi("Midi\\001.mid", 0);
  EXPECT_TRUE(Run(490).empty());
  EXPECT_EQ(Run(20), (std::vector<WPARAM>{MCI_NOTIFY_SUCCESSFUL}));
  EXPECT_EQ(MusicPlaying, 0);
  // A wait far longer than the piece ends it once.
  PlayMidi("Midi\\001.mid", 1);
  headless::AdvanceClock(3600u * 1000u);
  EXPECT_EQ(Pump(), (std::vector<WPARAM>{MCI_NOTIFY_SUCCESSFUL}));
  EXPECT_EQ(Mode(), "playing");  // and starts it again
}

TEST_F(SequencerPath, NonLoopingPieceIsStoppedAndClosedAtItsEnd) {
  PlayMidi("Midi\\001.mid", 0);
  EXPECT_TRUE(Run(490).empty());
  EXPECT_EQ(MusicPlaying, 1);
  EXPECT_EQ(Run(20), (std::vector<WPARAM>{MCI_NOTIFY_SUCCESSFUL}));
  EXPECT_EQ(MusicPlaying, 0);
  EXPECT_EQ(Mode(), "(closed)");
  EXPECT_TRUE(Run(2000).empty());
  const std::string trace = Trace();
  EXPECT_LT(trace.find("\"op\":\"play\""), trace.find("\"op\":\"stop\"")) << trace;
  auto audio = Audio();
  EXPECT_GT(Rms(audio, 0.05, 0.45), 300.0);
  EXPECT_EQ(Rms(audio, 1.5, 2.5), 0.0);
}

TEST_F(SequencerPath, StopWithNothingPlayingDoesNothing) {
  StopMidi();
  EXPECT_TRUE(Pump().empty());
  EXPECT_EQ(Count(Trace(), "\"event\":\"music\""), 0);
}

TEST_F(SequencerPath, StopWhilePlayingPostsAnAbortThatChangesNothing) {
  PlayMidi("Midi\\001.mid", 1);
  Run(200);
  StopMidi();
  EXPECT_EQ(MusicPlaying, 0);
  EXPECT_EQ(Pump(), (std::vector<WPARAM>{MCI_NOTIFY_ABORTED}));
  EXPECT_TRUE(Run(1000).empty());
  EXPECT_EQ(MusicPlaying, 0);
  EXPECT_EQ(Count(Trace(), "\"op\":\"stop\""), 1);
  auto audio = Audio();
  EXPECT_GT(Rms(audio, 0.05, 0.2), 300.0);
  EXPECT_EQ(Rms(audio, 1.0, 1.2), 0.0);  // the stopped note has faded out
}

TEST_F(SequencerPath, SecondPlayStopsAndClosesTheFirst) {
  WriteMidi("002.mid", midi_bytes::OneNote(192, 48));  // one second of strings
  PlayMidi("Midi\\001.mid", 1);
  Run(200);
  PlayMidi("Midi\\002.mid", 1);
  EXPECT_EQ(Pump(), (std::vector<WPARAM>{MCI_NOTIFY_ABORTED}));  // the first play's notification
  EXPECT_EQ(Mode(), "playing");
  EXPECT_TRUE(Run(990).empty());  // the second piece runs its full second
  EXPECT_EQ(Run(20), (std::vector<WPARAM>{MCI_NOTIFY_SUCCESSFUL}));
  const std::string trace = Trace();
  const std::size_t second = trace.find("Midi\\\\002.mid");
  ASSERT_NE(second, std::string::npos) << trace;
  EXPECT_LT(trace.find("\"op\":\"stop\""), second);
}

TEST_F(SequencerPath, MissingOrDamagedFilePlaysNothingAndSaysNothing) {
  midi_bytes::Bytes damaged = midi_bytes::OneNote(96);
  damaged.resize(damaged.size() - 3);
  WriteMidi("bad.mid", damaged);
  for (const char* name : {"Midi\\none.mid", "Midi\\bad.mid"}) {
    PlayMidi(name, 1);
    EXPECT_EQ(MusicPlaying, 1) << name;
    EXPECT_TRUE(Run(1000).empty()) << name;
    StopMidi();
    EXPECT_EQ(MusicPlaying, 0);
  }
  const std::string trace = Trace();
  EXPECT_EQ(Count(trace, "\"event\":\"box\""), 0);
  EXPECT_EQ(Count(trace, "\"op\":\"play\""), 2);
  EXPECT_EQ(Rms(Audio(), 0.0, 2.0), 0.0);
}

TEST_F(SequencerPath, ShutdownClosesThePieceWithoutAStopEvent) {
  PlayMidi("Midi\\001.mid", 1);
  Run(100);
  CloseMidi();
  EXPECT_EQ(Mode(), "(closed)");
  EXPECT_EQ(Count(Trace(), "\"op\":\"stop\""), 0);
}

}  // namespace

namespace {

using namespace musictest;

// A soundfont that cannot be loaded counts as none.
class UnloadableSoundfont : public MusicRun {
 protected:
  void SetUp() override {
    const std::string path = "/tmp/kestravo-music-not-a-soundfont.sf2";
    std::ofstream(path, std::ios::binary) << "not a soundfont";
    Start(path);
    std::remove(path.c_str());
  }
};

TEST_F(UnloadableSoundfont, LeavesTheMusicToTheSequencer) {
  EXPECT_EQ(initResult_, 0);
  EXPECT_EQ(UseDirectMusic, 0);
  EXPECT_EQ(WaveTable[0].InUse, 0);
  WriteMidi("001.mid", midi_bytes::OneNote(96));
  PlayMidi("Midi\\001.mid", 0);
  EXPECT_EQ(Run(600), (std::vector<WPARAM>{MCI_NOTIFY_SUCCESSFUL}));
  EXPECT_EQ(MusicPlaying, 0);
}

}  // namespace
