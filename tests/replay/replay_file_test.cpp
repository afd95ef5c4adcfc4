// The replay file: what goes in comes out, field for field; damaged,
// foreign and cut files are told apart.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/replay_format.h"

namespace {

using replay::Call;
using replay::ParseReplay;
using replay::RecordEncoder;
using replay::ReplayFile;
using replay::ReplayRecord;

// A file of the given passes, each pass's records written by `fill`.
template <typename Fill>
std::vector<std::uint8_t> FileOf(int passes, Fill fill, bool ended = true) {
  // One encoder serves the whole file, so whatever it carries over from one record to the next
  // runs on across passes. Each pass becomes a chunk of its own behind the start.
  std::vector<std::uint8_t> file = replay::EncodeReplayStart({"1.0.0", "linux"});
  RecordEncoder encoder;
  for (int pass = 0; pass < passes; ++pass) {
    fill(encoder, pass);
    encoder.PassEnd();
    replay::AppendChunk(&file, encoder.Bytes().data(), encoder.Bytes().size());
    // The byte buffer is reused; left full, the next chunk would hold the earlier passes a second
    // time.
    encoder.Bytes().clear();
  }
  // The end of the game goes in a separate chunk after the last pass. With `ended` false the file
  // stops at a pass end, as a crashed game leaves it.
  if (ended) {
    encoder.GameEnd(0);
    replay::AppendChunk(&file, encoder.Bytes().data(), encoder.Bytes().size());
  }
  return file;
}

std::vector<ReplayRecord> RecordsOf(const ReplayFile& file) {
  replay::RecordDecoder decoder(file.records.data(), file.records.size());
  std::vector<ReplayRecord> out;
  ReplayRecord r;
  while (decoder.Next(&r)) out.push_back(r);
  // The loop also stops if a record cannot be decoded, so the error is checked to tell that from
  // the real end.
  EXPECT_EQ(decoder.Error(), "");
  return out;
}

TEST(ReplayFileTest, EveryKindOfRecordComesBackAsWritten) {
  std::uint8_t keys[256] = {};
  std::uint8_t buffer[4] = {0x2c, 0x01, 0, 0};
  // The order of these 23 calls fixes the indexes checked below: record 0 is the seed and record
  // 22 the Done. FileOf then adds the pass end as 23 and the game end as 24.
  const auto bytes = FileOf(1, [&](RecordEncoder& e, int) {
    e.Seed(1797818357u);
    e.Timer(16);
    e.Timer(16 + 127);          // the largest step of one byte
    // In 32-bit unsigned arithmetic the step from 0xFFFFFFF0 to 5 is 21, although the value itself
    // falls.
    e.Timer(0xFFFFFFF0u);       // a far jump, and one over the wrap
    e.Timer(5);
    keys[0xCB] = 0x80;
    e.Keyboard(replay::kReadOk, keys);
    e.Keyboard(replay::kReadLost, keys);
    e.Joystick(3, replay::kReadOk, -1000, 1000, 0x82);
    e.Joystick(3, replay::kReadFailed, 0, 0, 0);
    e.Result(Call::OpenJoystick, 7);
    e.Result(Call::JoystickDriverSlots, -1);
    e.Found(2);
    e.Message(0x1C, 1, 0);
    e.Message(0x0003, 0, -65536);
    e.Peek(false, 0, 0, 0);
    e.Peek(true, 0x0100, 0x1B, 0x10001);
    e.FileRead(4, buffer);
    // A failed read has no bytes to copy, so the pointer may be null; the -1 itself must come
    // back.
    e.FileRead(-1, nullptr);
    e.MidiPort(true, 3, "Synth port");
    e.MidiPort(false, 0, "");
    e.Command(0, "stopped");
    e.Arrival(5);
    e.Done(Call::Dispatch);
  });
  ReplayFile file;
  std::string reason;
  ASSERT_TRUE(ParseReplay(bytes.data(), bytes.size(), &file, &reason)) << reason;
  EXPECT_EQ(file.header.gameVersion, "1.0.0");
  EXPECT_EQ(file.header.platform, "linux");
  EXPECT_FALSE(file.cutShort);
  EXPECT_EQ(file.passes, 1u);

  const std::vector<ReplayRecord> r = RecordsOf(file);
  // Fatal on purpose: the checks below index up to r[24] and would read past a shorter vector.
  ASSERT_EQ(r.size(), 25u);
  EXPECT_EQ(r[0].tag, replay::kTagSeed);
  EXPECT_EQ(r[0].a, 1797818357u);
  EXPECT_EQ(r[1].a, 16u);
  // Times come back as full values, not as steps: 16 + 127 = 143.
  EXPECT_EQ(r[2].a, 143u);
  EXPECT_EQ(r[3].a, 0xFFFFFFF0u);
  EXPECT_EQ(r[4].a, 5u);
  EXPECT_EQ(r[5].result, replay::kReadOk);
  EXPECT_EQ(r[5].bytes, (std::vector<std::uint8_t>{0xCB, 0x80}));  // only the key that changed
  EXPECT_EQ(r[6].result, replay::kReadLost);
  EXPECT_EQ(r[7].a, 3u);
  EXPECT_EQ(r[7].x, -1000);
  EXPECT_EQ(r[7].y, 1000);
  EXPECT_EQ(r[7].flags, 0x82);
  EXPECT_EQ(r[8].result, replay::kReadFailed);
  EXPECT_EQ(r[9].call, Call::OpenJoystick);
  EXPECT_EQ(r[9].value, 7);
  EXPECT_EQ(r[10].value, -1);
  EXPECT_EQ(r[11].tag, replay::kTagFound);
  EXPECT_EQ(r[11].a, 2u);
  EXPECT_EQ(r[12].tag, replay::kTagMessage);
  EXPECT_EQ(r[12].a, 0x1Cu);
  EXPECT_EQ(r[12].b, 1u);
  EXPECT_EQ(r[13].value, -65536);
  EXPECT_EQ(r[14].tag, replay::kTagPeekNone);
  EXPECT_EQ(r[15].tag, replay::kTagPeek);
  EXPECT_EQ(r[15].a, 0x100u);
  EXPECT_EQ(r[15].b, 0x1Bu);
  EXPECT_EQ(r[15].value, 0x10001);
  EXPECT_EQ(r[16].bytes, std::vector<std::uint8_t>(buffer, buffer + 4));
  EXPECT_EQ(r[17].value, -1);
  EXPECT_EQ(r[18].flags, 3);
  EXPECT_EQ(std::string(r[18].bytes.begin(), r[18].bytes.end()), "Synth port");
  EXPECT_EQ(r[19].result, 0);
  EXPECT_EQ(std::string(r[20].bytes.begin(), r[20].bytes.end()), "stopped");
  EXPECT_EQ(r[21].tag, replay::kTagArrival);
  EXPECT_EQ(r[22].call, Call::Dispatch);
  EXPECT_EQ(r[23].tag, replay::kTagPassEnd);
  EXPECT_EQ(r[24].tag, replay::kTagGameEnd);
}

TEST(ReplayFileTest, AnIdlePassOfAnUntouchedGameTakesAFewBytes) {
  std::uint8_t keys[256] = {};
  RecordEncoder e;
  // What a pass reads: an empty queue, the timer twice, both keyboard pads.
  e.Peek(false, 0, 0, 0);
  e.Timer(16);
  e.Timer(16);
  e.Keyboard(replay::kReadOk, keys);
  e.Keyboard(replay::kReadOk, keys);
  e.PassEnd();
  // Two full key states alone would take 512 bytes. The bound holds only if keys that match the
  // last known state are left out, and a new encoder must start from all keys up.
  EXPECT_LE(e.Bytes().size(), 10u);
}

TEST(ReplayFileTest, AFileCutWhileWrittenKeepsItsWholePasses) {
  // The passes carry the times 0, 16 and 32. Without a game end, the file's last bytes belong to
  // the third pass's chunk.
  const auto whole = FileOf(3, [](RecordEncoder& e, int pass) { e.Timer(16u * static_cast<unsigned>(pass)); }, false);
  // Tries five lengths, from one byte short to five bytes short, each ending inside the third
  // chunk.
  for (std::size_t cut = whole.size() - 1; cut > whole.size() - 6; --cut) {
    ReplayFile file;
    std::string reason;
    // A cut file is still accepted; the loss shows in cutShort and in the pass count.
    ASSERT_TRUE(ParseReplay(whole.data(), cut, &file, &reason)) << reason;
    EXPECT_TRUE(file.cutShort);
    EXPECT_EQ(file.passes, 2u);
    EXPECT_EQ(RecordsOf(file).back().tag, replay::kTagPassEnd);
  }
  ReplayFile file;
  std::string reason;
  ASSERT_TRUE(ParseReplay(whole.data(), whole.size(), &file, &reason));
  EXPECT_TRUE(file.cutShort);  // no end of the game: it crashed after pass 3
  EXPECT_EQ(file.passes, 3u);
}

TEST(ReplayFileTest, ForeignDamagedAndUnreadableFilesAreRefusedWithAReason) {
  const auto good = FileOf(2, [](RecordEncoder& e, int) { e.Timer(1); });
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    const char* reason;
  };
  // Works on a copy, so each case differs from the good file in one byte only.
  auto changed = [&](std::size_t at, std::uint8_t value) {
    auto bytes = good;
    bytes[at] = value;
    return bytes;
  };
  std::vector<std::uint8_t> unknownTag = replay::EncodeReplayStart({"1.0.0", "linux"});
  const std::uint8_t strange[] = {0xF0};
  // AppendChunk frames this byte like any other chunk, so the refusal comes from the record's kind
  // and not from a bad frame.
  replay::AppendChunk(&unknownTag, strange, 1);
  std::vector<std::uint8_t> afterEnd = good;
  const std::uint8_t pass[] = {replay::kTagPassEnd};
  replay::AppendChunk(&afterEnd, pass, 1);
  std::vector<std::uint8_t> bigChunk = replay::EncodeReplayStart({"1.0.0", "linux"});
  // The length is stored seven bits a byte, lowest first: 1 + 64 * 16384 = 1048577.
  for (std::uint8_t b : {0x81, 0x80, 0xC0, 0x00}) bigChunk.push_back(b);  // 1 MiB + 1
  // The filler is longer than the length claimed, so the file cannot be taken for one that was
  // merely cut.
  bigChunk.resize(bigChunk.size() + (1u << 20) + 8);
  std::vector<std::uint8_t> huge = good;
  // The start is that of a good file; only the size, one byte over the limit, is wrong.
  huge.resize(replay::kMaxReplayBytes + 1);

  // Byte 16 holds the format number. The PNG case is 17 bytes long and so reaches that byte, yet
  // must be refused as foreign first. The cut header keeps 20 bytes, so its format still reads as
  // known.
  const Case cases[] = {
      {"empty", {}, "not a KESTRAVO replay"},
      {"a PNG file", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R', 0}, "not a KESTRAVO replay"},
      {"a later format", changed(16, 2), "a replay of a later format than this game reads"},
      {"format 0", changed(16, 0), "a replay of an unknown format"},
      {"a flipped byte", changed(good.size() - 8, good[good.size() - 8] ^ 0x10), "damaged: a chunk's checksum does not match"},
      {"the header cut", std::vector<std::uint8_t>(good.begin(), good.begin() + 20), "cut short before its header ends"},
      {"an unknown record", unknownTag, "damaged: a record has an unknown kind"},
      {"a pass after the end", afterEnd, "damaged: records follow the game's end"},
      {"a chunk over the bound", bigChunk, "damaged: a chunk's length is out of range"},
      {"too large", huge, "too large for a replay"},
  };
  for (const Case& c : cases) {
    ReplayFile file;
    std::string reason;
    EXPECT_FALSE(ParseReplay(c.bytes.data(), c.bytes.size(), &file, &reason)) << c.what;
    EXPECT_EQ(reason, c.reason) << c.what;
  }
}

}  // namespace
