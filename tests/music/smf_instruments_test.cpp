// The instruments a synthesizer reads ahead of a piece: what the song's
// program changes select, with the channels' banks and the drum channel,
// each once.
#include "sound/music/smf_instruments.h"

#include <gtest/gtest.h>

#include <vector>

#include "music/midi_bytes.h"

namespace {

using midi_bytes::Bytes;
using midi_bytes::Track;
using platform::MidiInstrument;

std::vector<MidiInstrument> Of(const Bytes& file) {
  sound::SmfSong song;
  EXPECT_TRUE(sound::ParseSmf(file.data(), file.size(), 44100, &song));
  return sound::SmfInstruments(song);
}

const std::vector<MidiInstrument> kResetOnes{{0, 0}, {128, 0}};

TEST(SmfInstrumentsTest, ProgramChangesWithTheirBanksAndTheDrumChannel) {
  Track lead, drums;
  lead.Event(0, {0xB0, 0, 8})   // bank 8 on channel 1
      .Event(0, {0xC0, 24})
      .Event(0, {0xC1, 33})     // channel 2: bank 0
      .Event(0, {0x90, 60, 100})
      .Event(10, {0x80, 60, 0})
      .Event(0, {0xC0, 24})     // the same again: listed once
      .End();
  drums.Event(0, {0xB9, 0, 5}).Event(0, {0xC9, 25}).Event(0, {0x99, 36, 90}).End();
  const std::vector<MidiInstrument> want{{0, 0}, {128, 0}, {8, 24}, {0, 33}, {128, 25}};
  EXPECT_EQ(Of(midi_bytes::File(1, 96, {lead, drums})), want);
}

TEST(SmfInstrumentsTest, RunningStatusOtherMessagesAndBanksInPlayingOrder) {
  Track t;
  t.Tempo(0, 500000)
      .Event(0, {0xF0, 0x03, 0x7E, 0x7F, 0xF7})
      .Event(0, {0xC2, 40})
      .Event(0, {41})            // running status: a second program change
      .Event(0, {0xD2, 64})      // channel pressure, one data byte
      .Event(0, {0xE2, 0, 64})   // pitch bend, two
      .Event(0, {0xB2, 32, 7})   // the bank's low byte: no bank of its own
      .Event(0, {0xC2, 42})
      .Event(20, {0xC2, 43})     // after the other track's bank select
      .End();
  // A bank select holds for its channel from when it plays, whichever
  // track carries it.
  Track banks;
  banks.Event(10, {0xB2, 0, 3}).End();
  const std::vector<MidiInstrument> want{{0, 0}, {128, 0}, {0, 40}, {0, 41}, {0, 42}, {3, 43}};
  EXPECT_EQ(Of(midi_bytes::File(1, 96, {t, banks})), want);
}

TEST(SmfInstrumentsTest, ASongWithoutProgramChangesGivesTheResetOnes) {
  Track t;
  t.Event(0, {0xB0, 0, 8}).Event(0, {0x90, 60, 100}).Event(96, {0x80, 60, 0}).End();
  EXPECT_EQ(Of(midi_bytes::File(0, 96, {t})), kResetOnes);
  EXPECT_EQ(sound::SmfInstruments(sound::SmfSong{}), kResetOnes);
  // Only the reset instruments again, listed once each.
  Track resets;
  resets.Event(0, {0xC0, 0}).Event(0, {0xC9, 0}).End();
  EXPECT_EQ(Of(midi_bytes::File(0, 96, {resets})), kResetOnes);
}

}  // namespace
