// The music on a machine whose own sequencer fails to open or to play the
// piece: the built-in sequencer plays it instead, for the rest of the run.
// The choice is the process's, so each test runs in a process of its own
// (as ctest runs them).
#include <gtest/gtest.h>

#include "music/music_support.h"
#include "sound/music/mci.h"
#include "system_sequencer/failing_sequencer.h"

namespace {

using namespace musictest;

class SequencerFallback : public MusicRun {
 protected:
  void SetUp() override {
    Start("");
    WriteMidi("001.mid", midi_bytes::OneNote(96));  // half a second
    failing_sequencer::Commands.clear();
  }
  // The built-in sequencer's answer; the stand-in's is "stand-in".
  static std::string Mode() {
    char reply[32] = {};
    if (sound::MciSendString("status midi mode", reply, sizeof reply, false) != 0) return "(closed)";
    return reply;
  }
  static std::vector<std::string> Verbs() {
    std::vector<std::string> verbs;
    for (const std::string& c : failing_sequencer::Commands) verbs.push_back(c.substr(0, c.find(' ')));
    return verbs;
  }
};

TEST_F(SequencerFallback, AMachineSequencerThatWorksPlaysTheMusic) {
  failing_sequencer::FailingVerb.clear();
  PlayMidi("Midi\\001.mid", 1);
  EXPECT_EQ(Verbs(), (std::vector<std::string>{"open", "seek", "play"}));
  EXPECT_EQ(Mode(), "stand-in");
}

TEST_F(SequencerFallback, AnOpenThatFailsLeavesTheMusicToTheBuiltInSequencer) {
  failing_sequencer::FailingVerb = "open";
  PlayMidi("Midi\\001.mid", 1);
  EXPECT_EQ(Verbs(), std::vector<std::string>{"open"});
  EXPECT_EQ(Mode(), "playing");
  // It loops there as on a machine without a sequencer; the stand-in hears
  // nothing more.
  const std::vector<WPARAM> notes = Run(1200);
  EXPECT_GE(notes.size(), 2u);
  EXPECT_EQ(Mode(), "playing");
  StopMidi();
  EXPECT_EQ(Mode(), "(closed)");
  EXPECT_EQ(Verbs(), std::vector<std::string>{"open"});
}

TEST_F(SequencerFallback, APlayThatFailsClosesThePieceThereAndPlaysItHere) {
  failing_sequencer::FailingVerb = "play";
  PlayMidi("Midi\\001.mid", 0);
  EXPECT_EQ(Verbs(), (std::vector<std::string>{"open", "seek", "play", "close"}));
  EXPECT_EQ(failing_sequencer::Commands.back(), "close midi");
  EXPECT_EQ(Mode(), "playing");
  Run(700);  // a piece played once ends
  EXPECT_EQ(MusicPlaying, 0);
  EXPECT_EQ(Verbs().size(), 4u);
}

}  // namespace
