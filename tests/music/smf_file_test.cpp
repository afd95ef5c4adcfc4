// The MIDI file reader: merging, running status, timing, and refusing
// malformed files without reading past their end.
#include "sound/music/smf_file.h"

#include <gtest/gtest.h>

#include <memory>

#include "music/midi_bytes.h"

using namespace midi_bytes;
using sound::ParseSmf;
using sound::SmfSong;

namespace {

constexpr int kRate = 44100;

// Parses from a heap block of exactly the file's size, so a read past the end
// is caught by the address sanitizer.
bool Parse(const Bytes& file, SmfSong* song) {
  std::unique_ptr<std::uint8_t[]> exact(new std::uint8_t[file.size() ? file.size() : 1]);
  std::copy(file.begin(), file.end(), exact.get());
  return ParseSmf(exact.get(), file.size(), kRate, song);
}

TEST(SmfFile, TypeZeroWithRunningStatusAndTempoChange) {
  Track t;
  t.Event(0, {0x90, 60, 100})  // note on
      .Event(96, {62, 90})     // running status: another note on
      .Tempo(0, 250000)        // twice as fast from tick 96
      .Event(96, {0x80, 60, 0})
      .Event(0, {62, 0})  // running status: note off
      .End(48);
  SmfSong song;
  ASSERT_TRUE(Parse(File(0, 96, {t}), &song));
  ASSERT_EQ(song.events.size(), 4u);
  EXPECT_EQ(song.events[1].status, 0x90);
  EXPECT_EQ(song.events[1].data1, 62);
  EXPECT_EQ(song.events[1].data2, 90);
  EXPECT_EQ(song.events[3].status, 0x80);
  EXPECT_EQ(song.events[0].sample, 0u);
  EXPECT_EQ(song.events[1].sample, 22050u);  // 96 ticks at 0.5 s a quarter
  EXPECT_EQ(song.events[2].sample, 33075u);  // then 96 ticks at 0.25 s
  EXPECT_EQ(song.endTick, 240u);
  EXPECT_EQ(song.endSample, 33075u + 5512u);  // 48 ticks: 5512.5 frames, rounded down
}

TEST(SmfFile, TypeOneMergesTracksByTimeAndAppliesTheTempoTrackToAll) {
  Track tempo;
  tempo.Tempo(0, 1000000).End(0);  // one second a quarter
  Track a, b;
  a.Event(0, {0xC0, 5}).Event(48, {0x90, 60, 100}).End(48);
  b.Event(48, {0x91, 64, 100}).Event(96, {0x81, 64, 0}).End();
  SmfSong song;
  ASSERT_TRUE(Parse(File(1, 96, {tempo, a, b}), &song));
  EXPECT_EQ(song.format, 1);
  EXPECT_EQ(song.trackCount, 3);
  ASSERT_EQ(song.events.size(), 4u);
  // At tick 48 both tracks have an event: the earlier track's comes first.
  EXPECT_EQ(song.events[1].status, 0x90);
  EXPECT_EQ(song.events[2].status, 0x91);
  EXPECT_EQ(song.events[1].sample, 22050u);
  EXPECT_EQ(song.events[3].tick, 144u);
  EXPECT_EQ(song.events[3].sample, 66150u);
  EXPECT_EQ(song.endTick, 144u);  // the longest track
}

TEST(SmfFile, SkipsSystemExclusiveUnknownMetaAndForeignChunksButKeepsTheirTime) {
  Track t;
  t.Event(10, {0xF0, 0x05, 0x7E, 0x7F, 0x09, 0x01, 0xF7})  // GM on
      .Event(10, {0xFF, 0x03, 0x04, 'S', 'o', 'n', 'g'})   // track name
      .Event(10, {0xFF, 0x7F, 0x00})                       // sequencer specific, empty
      .Event(10, {0xF7, 0x02, 0x01, 0x02})                 // escaped bytes
      .Event(10, {0x90, 60, 100})
      .End();
  Bytes file = Header(0, 1, 96);
  Bytes junk = Chunk("XFIH", {1, 2, 3});
  file.insert(file.end(), junk.begin(), junk.end());
  Bytes track = t.Chunk();
  file.insert(file.end(), track.begin(), track.end());
  SmfSong song;
  ASSERT_TRUE(Parse(file, &song));
  ASSERT_EQ(song.events.size(), 1u);
  EXPECT_EQ(song.events[0].tick, 50u);
}

TEST(SmfFile, EndOfTrackEndsTheTrackAndAMissingOneEndsAtTheChunk) {
  Track cut;
  cut.Event(0, {0x90, 60, 100}).End(96).Event(0, {0x80, 60, 0});  // after the end: ignored
  SmfSong song;
  ASSERT_TRUE(Parse(File(0, 96, {cut}), &song));
  EXPECT_EQ(song.events.size(), 1u);
  EXPECT_EQ(song.endTick, 96u);

  Track open;
  open.Event(0, {0x90, 60, 100}).Event(200, {0x80, 60, 0});
  ASSERT_TRUE(Parse(File(0, 96, {open}), &song));
  EXPECT_EQ(song.endTick, 200u);
}

TEST(SmfFile, SmpteDivisionIgnoresTempo) {
  Track t;
  t.Tempo(0, 250000).Event(1000, {0x90, 60, 100}).End();
  SmfSong song;
  // 25 frames a second, 40 ticks a frame: 1000 ticks a second.
  ASSERT_TRUE(Parse(File(0, (0x100 - 25) << 8 | 40, {t}), &song));
  EXPECT_EQ(song.events[0].sample, 44100u);
}

TEST(SmfFile, FewerTracksThanTheHeaderSaysPlaysTheOnesThere) {
  Track a;
  a.Event(0, {0x90, 60, 100}).End(96);
  Bytes file = Header(1, 3, 96);
  Bytes c = a.Chunk();
  file.insert(file.end(), c.begin(), c.end());
  SmfSong song;
  ASSERT_TRUE(Parse(file, &song));
  EXPECT_EQ(song.trackCount, 1);
}

struct Malformed {
  const char* what;
  Bytes file;
};

Bytes WithTrackBody(std::initializer_list<int> body) {
  Bytes b;
  Append(b, body);
  Bytes file = Header(0, 1, 96);
  Bytes c = Chunk("MTrk", b);
  file.insert(file.end(), c.begin(), c.end());
  return file;
}

TEST(SmfFile, RefusesMalformedFiles) {
  Bytes good = OneNote(96);
  Bytes longTrack = good;
  longTrack[14 + 7] += 1;  // track length one past the end of the file
  Bytes longHeader = good;
  longHeader[7] = 200;  // header length past the end
  Bytes big(sound::kMaxSmfBytes + 1, 0);
  std::copy(good.begin(), good.end(), big.begin());

  const Malformed cases[] = {
      {"empty", {}},
      {"short header", Bytes(good.begin(), good.begin() + 10)},
      {"not a MIDI file", Chunk("RIFF", {0, 0, 0, 0, 0, 0})},
      {"format 2", Header(2, 1, 96)},
      {"no tracks", Header(1, 0, 96)},
      {"division 0", Header(0, 1, 0)},
      {"bad SMPTE rate", Header(0, 1, (0x100 - 26) << 8 | 40)},
      {"format 0 with two tracks", Header(0, 2, 96)},
      {"header only", Header(0, 1, 96)},
      {"header length past the end", longHeader},
      {"track length past the end", longTrack},
      {"event cut short", WithTrackBody({0x00, 0x90, 60})},
      {"delta cut short", WithTrackBody({0x00, 0x90, 60, 100, 0x81})},
      {"delta of five bytes", WithTrackBody({0x81, 0x81, 0x81, 0x81, 0x01, 0x90, 60, 100})},
      {"data byte without a status", WithTrackBody({0x00, 60, 100})},
      {"data byte with the top bit set", WithTrackBody({0x00, 0x90, 60, 0x80})},
      {"meta length past the chunk", WithTrackBody({0x00, 0xFF, 0x01, 0x10, 'a'})},
      {"system exclusive past the chunk", WithTrackBody({0x00, 0xF0, 0x7F, 0x01})},
      {"system common byte", WithTrackBody({0x00, 0xF3, 0x01})},
      {"too large", big},
  };
  for (const Malformed& c : cases) {
    SmfSong song;
    EXPECT_FALSE(Parse(c.file, &song)) << c.what;
    EXPECT_TRUE(song.events.empty()) << c.what;
  }
}

TEST(SmfFile, EveryTruncationOfAGoodFileParsesOrFailsWithinItsBytes) {
  Track t;
  t.Event(0, {0xF0, 0x03, 1, 2, 0xF7}).Tempo(0, 400000).Event(0, {0x90, 60, 100}).Event(96, {60, 0}).End();
  Bytes file = File(0, 96, {t});
  SmfSong song;
  ASSERT_TRUE(Parse(file, &song));
  for (std::size_t n = 0; n < file.size(); ++n) {
    Bytes prefix(file.begin(), file.begin() + n);
    // A prefix whose track length runs past it is refused; reaching here
    // without a sanitizer report is the point.
    EXPECT_FALSE(Parse(prefix, &song)) << n;
  }
}

}  // namespace
