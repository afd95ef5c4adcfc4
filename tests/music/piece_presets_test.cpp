// The instruments the FluidSynth port reads ahead of a piece: what the
// piece's program changes select, with the banks and the drum channel, and
// no read past the end of a file cut short.
#include "platform/shared/fluidsynth/piece_presets.h"

#include <gtest/gtest.h>

#include <vector>

#include "music/midi_bytes.h"

namespace {

using midi_bytes::Bytes;
using midi_bytes::Track;
using platform::PiecePreset;
using platform::PiecePresets;

std::vector<PiecePreset> Of(const Bytes& file) { return PiecePresets(file.data(), file.size()); }

const std::vector<PiecePreset> kResetOnes{{0, 0}, {128, 0}};

TEST(PiecePresetsTest, ProgramChangesWithTheirBanksAndTheDrumChannel) {
  Track lead, drums;
  lead.Event(0, {0xB0, 0, 8})   // bank 8 on channel 1
      .Event(0, {0xC0, 24})
      .Event(0, {0xC1, 33})     // channel 2: bank 0
      .Event(0, {0x90, 60, 100})
      .Event(10, {0x80, 60, 0})
      .Event(0, {0xC0, 24})     // the same again: listed once
      .End();
  drums.Event(0, {0xB9, 0, 5}).Event(0, {0xC9, 25}).Event(0, {0x99, 36, 90}).End();
  const std::vector<PiecePreset> want{{0, 0}, {128, 0}, {8, 24}, {0, 33}, {128, 25}};
  EXPECT_EQ(Of(midi_bytes::File(1, 96, {lead, drums})), want);
}

TEST(PiecePresetsTest, RunningStatusMetaAndSystemExclusiveEvents) {
  Track t;
  t.Tempo(0, 500000)
      .Event(0, {0xF0, 0x03, 0x7E, 0x7F, 0xF7})
      .Event(0, {0xC2, 40})
      .Event(0, {41})            // running status: a second program change
      .Event(0, {0xD2, 64})      // channel pressure, one data byte
      .Event(0, {0xE2, 0, 64})   // pitch bend, two
      .Event(0, {0xC2, 42})
      .End();
  const std::vector<PiecePreset> want{{0, 0}, {128, 0}, {0, 40}, {0, 41}, {0, 42}};
  EXPECT_EQ(Of(midi_bytes::File(0, 96, {t})), want);
}

TEST(PiecePresetsTest, FilesCutShortOrWithoutTracksGiveWhatWasRead) {
  Track t;
  t.Event(0, {0xC0, 10}).Event(0, {0xC0, 11}).End();
  const Bytes whole = midi_bytes::File(0, 96, {t});
  for (std::size_t size = 0; size <= whole.size(); ++size) {
    const Bytes cut(whole.begin(), whole.begin() + static_cast<long>(size));
    const std::vector<PiecePreset> got = Of(cut);
    ASSERT_GE(got.size(), 2u) << size;
    EXPECT_LE(got.size(), 4u) << size;
  }
  EXPECT_EQ(Of(Bytes{}), kResetOnes);
  EXPECT_EQ(Of(Bytes{'R', 'I', 'F', 'F', 0, 0, 0, 2, 1, 2}), kResetOnes);
  // Data bytes with no status before them end the track's reading.
  Track bad;
  bad.Event(0, {40}).Event(0, {0xC0, 12}).End();
  EXPECT_EQ(Of(midi_bytes::File(0, 96, {bad})), kResetOnes);
}

}  // namespace
