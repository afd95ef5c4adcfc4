// The pad state machine, read by read, through keyboard pad 0.
#include <string>
#include <vector>

#include "input/pad_machine.h"
#include "input_fixture.h"

namespace {

// One read: the keys down for it, the state of each watched input as a letter
// (N none, P pressed, H held, R released) and, when given, the hold counts the
// read hands back for the watched inputs.
struct PadRead {
  std::vector<int> keys;
  std::string states;
  std::vector<int> holds = {};
};

struct PadCase {
  const char* name;
  std::vector<int> watch;
  std::vector<PadRead> reads;
};

char Letter(int state) { return "NPHR"[state & 3]; }

const PadCase kPadCases[] = {
    {"HoldFiveReadsThenRelease",
     {PadButton2},
     {{{DIK_Z}, "P", {0}},
      {{DIK_Z}, "H", {0}},
      {{DIK_Z}, "H", {1}},
      {{DIK_Z}, "H", {2}},
      {{DIK_Z}, "H", {3}},
      {{}, "R", {4}},
      {{}, "N", {0}}}},
    {"OneReadPress", {PadButton1}, {{{DIK_LSHIFT}, "P", {0}}, {{}, "R", {0}}, {{}, "N", {0}}}},
    {"PressRightAfterRelease", {PadButton2}, {{{DIK_Z}, "P"}, {{}, "R"}, {{DIK_Z}, "P"}, {{DIK_Z}, "H"}}},
    // Reads are relative to the previous read, not to a pass: a second read of
    // the pad in the same pass already sees the press as held.
    {"TwoReadsInOnePass", {PadButton2}, {{{DIK_Z}, "P", {0}}, {{DIK_Z}, "H", {0}}}},
    {"UpAndDownCancel",
     {PadUp, PadDown, PadLeft, PadUpLeft, PadDownLeft},
     {{{DIK_UP, DIK_DOWN}, "NNNNN"}, {{DIK_UP, DIK_DOWN, DIK_LEFT}, "NNPNN"}, {{DIK_UP}, "PNRNN"}}},
    {"LeftAndRightCancel",
     {PadLeft, PadRight, PadUp, PadUpLeft, PadUpRight},
     {{{DIK_LEFT, DIK_RIGHT}, "NNNNN"}, {{DIK_LEFT, DIK_RIGHT, DIK_UP}, "NNPNN"}, {{DIK_RIGHT}, "NPRNN"}}},
    // Both keys down together: the diagonal carries the input and its two
    // directions read as nothing. Letting go of left frees up as a new press.
    {"UpLeftThenFreeUp",
     {PadUp, PadLeft, PadUpLeft},
     {{{DIK_UP, DIK_LEFT}, "NNP", {0, 0, 0}},
      {{DIK_UP, DIK_LEFT}, "NNH", {0, 0, 0}},
      {{DIK_UP, DIK_LEFT}, "NNH", {1, 1, 1}},
      {{DIK_UP}, "PRR", {2, 2, 2}},
      {{DIK_UP}, "HNN", {3, 0, 0}},
      {{}, "RNN", {4, 0, 0}}}},
    {"UpLeftThenFreeLeft",
     {PadUp, PadLeft, PadUpLeft},
     {{{DIK_UP, DIK_LEFT}, "NNP"}, {{DIK_UP, DIK_LEFT}, "NNH"}, {{DIK_LEFT}, "RPR"}, {{DIK_LEFT}, "NHN"}}},
    // A direction already held when the second key joins it: the diagonal
    // starts as a press and still hides the held direction.
    {"DiagonalJoinsHeldDirection",
     {PadDown, PadRight, PadDownRight},
     {{{DIK_DOWN}, "PNN"}, {{DIK_DOWN}, "HNN"}, {{DIK_DOWN, DIK_RIGHT}, "NNP"}, {{DIK_DOWN, DIK_RIGHT}, "NNH"}}},
    {"EachDiagonalAppears",
     {PadUpLeft, PadDownLeft, PadUpRight, PadDownRight},
     {{{DIK_UP, DIK_LEFT}, "PNNN"},
      {{}, "RNNN"},
      {{DIK_DOWN, DIK_LEFT}, "NPNN"},
      {{}, "NRNN"},
      {{DIK_UP, DIK_RIGHT}, "NNPN"},
      {{}, "NNRN"},
      {{DIK_DOWN, DIK_RIGHT}, "NNNP"},
      {{}, "NNNR"},
      {{}, "NNNN"}}},
    // Sliding from up-left to up-right in one read: up is freed from the old
    // diagonal but at once taken by the new one.
    {"DiagonalChanges",
     {PadUp, PadLeft, PadRight, PadUpLeft, PadUpRight},
     {{{DIK_UP, DIK_LEFT}, "NNNPN"},
      {{DIK_UP, DIK_LEFT}, "NNNHN"},
      {{DIK_UP, DIK_RIGHT}, "NRNRP"},
      {{DIK_UP, DIK_RIGHT}, "NNNNH"},
      {{DIK_DOWN, DIK_RIGHT}, "RNNNR"}}},
    {"DiagonalReleasedAtOnce",
     {PadDown, PadLeft, PadDownLeft},
     {{{DIK_DOWN, DIK_LEFT}, "NNP"}, {{}, "RRR"}, {{}, "NNN"}}},
};

class PadMachine : public InputTest, public testing::WithParamInterface<PadCase> {};

TEST_P(PadMachine, StatesAndCountsReadByRead) {
  const PadCase& c = GetParam();
  for (std::size_t n = 0; n < c.reads.size(); ++n) {
    const PadRead& read = c.reads[n];
    auto& keys = headless::Devices().keys;
    for (auto& key : keys) key = 0;
    for (int key : read.keys) keys[key] = 0x80;
    PadState state = Read(0);
    std::string states;
    for (int input : c.watch) states += Letter(state.State[input]);
    EXPECT_EQ(states, read.states) << "read " << n + 1;
    for (std::size_t i = 0; i < read.holds.size(); ++i)
      EXPECT_EQ(state.HoldCount[c.watch[i]], read.holds[i]) << "read " << n + 1 << ", input " << c.watch[i];
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, PadMachine, testing::ValuesIn(kPadCases),
                         [](const testing::TestParamInfo<PadCase>& info) { return std::string(info.param.name); });

// The record kept between reads holds the real states of the directions a
// diagonal hides; only the record handed back shows them as nothing.
TEST_F(InputTest, RecordKeepsDirectionsHiddenByDiagonal) {
  HoldKeys({DIK_UP, DIK_LEFT});
  PadState state = Read(0);
  EXPECT_EQ(state.State[PadUp], PadNone);
  EXPECT_EQ(state.State[PadLeft], PadNone);
  EXPECT_EQ(GameInput.Pads[0].State[PadUp], PadPressed);
  EXPECT_EQ(GameInput.Pads[0].State[PadLeft], PadPressed);
  EXPECT_EQ(GameInput.Pads[0].State[PadUpLeft], PadPressed);
}

TEST_F(InputTest, HoldCountStaysBetween30000And30001) {
  HoldKeys({DIK_Z, DIK_UP, DIK_LEFT});
  std::vector<int> tail;
  for (int n = 0; n < 30010; ++n) {
    PadState state = Read(0);
    if (n >= 30000) tail.push_back(state.HoldCount[PadButton2]);
  }
  // Counted up from the second read: 30001 is reached on read 30003.
  EXPECT_EQ(tail, (std::vector<int>{29999, 30000, 30001, 30000, 30001, 30000, 30001, 30000, 30001, 30000}));
  for (int n = 0; n < 5000; ++n) {
    PadState state = Read(0);
    ASSERT_GE(state.HoldCount[PadUpLeft], 30000);
    ASSERT_LE(state.HoldCount[PadUpLeft], 30001);
    ASSERT_EQ(state.State[PadButton2], PadHeld);
  }
  HoldKeys({});
  PadState state = Read(0);
  EXPECT_EQ(state.State[PadButton2], PadReleased);
  EXPECT_EQ(GameInput.Pads[0].HoldCount[PadButton2], 0);
}

// Each pad keeps its own record: reading pad 1 between two reads of pad 0
// does not make pad 0 see a press twice or miss one.
TEST_F(InputTest, PadsKeepSeparateRecords) {
  HoldKeys({DIK_UP});
  EXPECT_EQ(Read(0).State[PadUp], PadPressed);
  EXPECT_EQ(Read(1).State[PadUp], PadPressed);
  EXPECT_EQ(Read(0).State[PadUp], PadHeld);
  HoldKeys({});
  EXPECT_EQ(Read(0).State[PadUp], PadReleased);
  HoldKeys({DIK_UP});
  EXPECT_EQ(Read(1).State[PadUp], PadHeld);  // pad 1 never saw it go up
}

// The devices never report opposite directions together, but the machine
// itself decides the diagonals on the record being handed back: once one is
// on, its directions are hidden from the diagonals after it.
TEST(PadMachineRaw, ActiveDiagonalHidesItsDirectionsFromLaterOnes) {
  PadState record, state;
  RawPad raw;
  raw.down[0] = true;  // up
  raw.down[2] = true;  // left
  raw.down[3] = true;  // right
  UpdatePad(&record, &state, raw);
  EXPECT_EQ(state.State[PadUpLeft], PadPressed);
  EXPECT_EQ(state.State[PadUpRight], PadNone);
  EXPECT_EQ(state.State[PadRight], PadPressed);
  EXPECT_EQ(record.State[PadUp], PadPressed);
}

TEST_F(InputTest, ClearPadStateZeroesEveryField) {
  PadState state;
  for (int i = 0; i < kPadInputs; ++i) {
    state.HoldCount[i] = 100 + i;
    state.State[i] = PadHeld;
  }
  state.ClearPadState();
  for (int i = 0; i < kPadInputs; ++i) {
    EXPECT_EQ(state.HoldCount[i], 0);
    EXPECT_EQ(state.State[i], PadNone);
  }
  static_assert(sizeof(PadState) == 32 * 4, "sixteen counters then sixteen states");
}

}  // namespace
