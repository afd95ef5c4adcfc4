// Well-formed pieces that take no time, or that FluidSynth's own reader
// cannot play, on both music paths: the game goes on silently. Before, the
// sequencer completed such a piece at once and the looping game started it
// again from inside the message handling, so the queue never emptied; and
// FluidSynth's repeat count ran its ten million plays within one write, with
// the mixer's lock held.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "music/music_support.h"
#include "platform/gm_synth.h"

namespace {

using namespace musictest;
using midi_bytes::Bytes;
using midi_bytes::Track;

struct Piece {
  const char* name;
  Bytes bytes;
  bool timeless = true;  // false: the game's reader plays it; FluidSynth's refuses it
};

void PrintTo(const Piece& p, std::ostream* out) { *out << p.name; }

Bytes TrackCountSaid(int said, int present) {
  Bytes out = midi_bytes::Header(1, said, 96);
  for (int i = 0; i < present; ++i) {
    Track t;
    t.Event(0, {0x90, 60, 100}).Event(96, {0x80, 60, 0}).End();
    Bytes c = t.Chunk();
    out.insert(out.end(), c.begin(), c.end());
  }
  return out;
}

std::vector<Piece> Pieces() {
  std::vector<Piece> pieces;
  pieces.push_back({"OnlyTheEndOfTrack", midi_bytes::File(0, 96, {Track().End()})});  // 18 + 4 bytes
  pieces.push_back({"EmptyTrack", midi_bytes::File(0, 96, {Track()})});
  Track atZero;
  atZero.Event(0, {0x90, 60, 100}).Event(0, {0x80, 60, 0}).End();
  pieces.push_back({"NotesOnlyAtTickZero", midi_bytes::File(0, 96, {atZero})});
  Track quick;
  quick.Tempo(0, 1);
  for (int i = 0; i < 100; ++i) quick.Event(1, {0x90, 60, 100}).Event(1, {0x80, 60, 0});
  quick.End();
  pieces.push_back({"HundredNotesAtTempoOne", midi_bytes::File(0, 32767, {quick})});
  Track sysex;
  sysex.Event(0, {0x90, 60, 100}).Event(0, {0xF0, 0x01, 0xF7}).Event(0, {62, 100}).End();
  pieces.push_back({"RunningStatusAcrossASysex", midi_bytes::File(0, 96, {sysex})});
  pieces.push_back({"HeaderSaysTracks65535", TrackCountSaid(65535, 2), false});
  pieces.push_back({"TwoThousandTracks", TrackCountSaid(2000, 2000), false});
  return pieces;
}

class TimelessPiece : public MusicRun, public ::testing::WithParamInterface<std::tuple<Piece, bool>> {
 protected:
  void SetUp() override {
    const bool withSoundfont = std::get<1>(GetParam());
    if (withSoundfont && !FileExists(kSmallSoundfont)) GTEST_SKIP() << "no soundfont at " << kSmallSoundfont;
    Start(withSoundfont ? kSmallSoundfont : "");
    WriteMidi("001.mid", std::get<0>(GetParam()).bytes);
  }

  // The messages waiting after a pass, at most `bound` of them: a queue that
  // refills as it is emptied stops here instead of running for ever.
  int PumpAtMost(int bound) {
    int handled = 0;
    platform::Message m;
    while (handled < bound && PeekWindowMessage(&m)) {
      GameWindowProc(m.message, m.wParam, m.lParam);
      ++handled;
    }
    return handled;
  }
};

TEST_P(TimelessPiece, PlaysOnSilentlyWithTheMessageQueueEmptying) {
  PlayMidi("Midi\\001.mid", 1);
  EXPECT_EQ(MusicPlaying, 1);
  int handled = 0;
  for (int pass = 0; pass < 200; ++pass) {  // two seconds of frames
    headless::AdvanceClock(10);
    handled += PumpAtMost(1000);
    CheckMusicEnd();
  }
  EXPECT_LT(handled, 400) << "the piece is started again faster than it plays";
  StopMidi();
  EXPECT_EQ(MusicPlaying, 0);
  const std::string trace = Trace();
  EXPECT_EQ(Count(trace, "\"event\":\"box\""), 0);
  if (std::get<0>(GetParam()).timeless) {
    EXPECT_LT(Rms(Audio(), 0.1, 2.0), 5.0);
  }
}

INSTANTIATE_TEST_SUITE_P(BothPaths, TimelessPiece, ::testing::Combine(::testing::ValuesIn(Pieces()), ::testing::Bool()),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) ? "Synthesizer" : "Sequencer");
                         });

// A short piece that does play repeats at its own pace on the synthesizer,
// each play from its start.
class ShortPiece : public MusicRun {
 protected:
  void SetUp() override {
    if (!FileExists(kSmallSoundfont)) GTEST_SKIP() << "no soundfont at " << kSmallSoundfont;
    Start(kSmallSoundfont);
  }
};

TEST_F(ShortPiece, RepeatsOnTheSynthesizerOncePerLength) {
  Track t;
  t.Event(0, {0xC0, 115}).Event(0, {0x90, 60, 120}).Event(24, {0x80, 60, 0}).End(24);  // a tap each 0.25 s
  WriteMidi("001.mid", midi_bytes::File(0, 96, {t}));
  PlayMidi("Midi\\001.mid", 1);
  Run(2000);
  EXPECT_TRUE(platform::MidiFilePlaying());
  const auto audio = Audio();
  EXPECT_GT(Rms(audio, 1.50, 1.60), 100.0);  // the seventh tap
  EXPECT_GT(Rms(audio, 1.75, 1.85), 100.0);  // the eighth
}

}  // namespace
