// The music: a type-1 standard MIDI file for General MIDI, long enough, that
// loops on a bar line and never asks for more than eight notes at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "asset_reader.h"

using namespace assets_test;

namespace {

Midi Load() { return DecodeMidi(ReadBytes(BuildRoot() + "/Midi/001.mid")); }

}  // namespace

TEST(Music, IsATypeOneFileWithOneTrackPerPart) {
  Midi m = Load();
  EXPECT_EQ(m.format, 1);
  EXPECT_GE(m.trackEnds.size(), 5u);
  EXPECT_GT(m.division, 0);
  EXPECT_FALSE(m.notes.empty());
}

TEST(Music, HasMelodicPartsAndDrumsOnChannelTen) {
  Midi m = Load();
  std::set<int> melodic, programmed(m.programChannels.begin(), m.programChannels.end());
  bool drums = false;
  for (const MidiNote& n : m.notes) {
    if (n.channel == 9) {
      drums = true;
    } else {
      melodic.insert(n.channel);
    }
  }
  EXPECT_TRUE(drums);
  EXPECT_GE(melodic.size(), 4u);  // melody, counter-melody, bass, chords
  for (int channel : melodic) EXPECT_TRUE(programmed.count(channel)) << channel;
  EXPECT_FALSE(programmed.count(9));
}

TEST(Music, LastsAtLeast32BarsAndAbout45To60Seconds) {
  Midi m = Load();
  const std::uint32_t end = *std::max_element(m.trackEnds.begin(), m.trackEnds.end());
  const std::uint32_t bar = static_cast<std::uint32_t>(m.beatsPerBar * m.division);
  EXPECT_GE(end / bar, 32u);
  const double seconds = static_cast<double>(end) / m.division * m.tempo / 1e6;
  EXPECT_GE(seconds, 45.0);
  EXPECT_LE(seconds, 60.0);
}

TEST(Music, LoopsCleanlyOnABarLine) {
  Midi m = Load();
  const std::uint32_t end = m.trackEnds.front();
  for (std::uint32_t e : m.trackEnds) EXPECT_EQ(e, end);
  EXPECT_EQ(end % static_cast<std::uint32_t>(m.beatsPerBar * m.division), 0u);
  EXPECT_FALSE(m.danglingNotes);
  for (const MidiNote& n : m.notes) ASSERT_LE(n.off, end);
  // Something plays on the very first beat, so the repeat does not stall.
  EXPECT_TRUE(std::any_of(m.notes.begin(), m.notes.end(), [](const MidiNote& n) { return n.on == 0; }));
}

TEST(Music, NeverSoundsMoreThanEightNotesAtOnce) {
  Midi m = Load();
  std::vector<std::pair<std::uint32_t, int>> changes;  // (tick, +1 / -1), offs first at a tick
  for (const MidiNote& n : m.notes) {
    changes.push_back({n.on, +1});
    changes.push_back({n.off, -1});
  }
  std::sort(changes.begin(), changes.end());
  int sounding = 0, most = 0;
  for (auto [tick, delta] : changes) {
    sounding += delta;
    most = std::max(most, sounding);
  }
  EXPECT_LE(most, 8);
  EXPECT_GE(most, 4);
}
