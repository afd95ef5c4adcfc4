// The wave file reader over files built byte by byte.
#include <gtest/gtest.h>

#include "sound/wave_file.h"
#include "sound/wave_resource.h"
#include "sound_support.h"

namespace {

using namespace soundtest;

// Runs the two wave readers over byte arrays assembled here. For the file reader a table pairs
// each file with the format block and data it should give; one loop writes each to a scratch
// directory, reads it and compares, and a refused file must leave the outputs empty. Further tests
// cover a missing file, the decoding of a format block into fields, and the reader that takes a
// wave already in memory.
const Bytes kData = Samples16({100, -200, 300, -400});
const Bytes kFmt = Format(1, 1, 22050, 16);

// For a refused file format and data stay empty here, and the loop checks the outputs for
// emptiness instead.
struct ReadCase {
  const char* what;
  Bytes file;
  bool ok;
  Bytes format;  // expected format block when ok
  Bytes data;
};

// The form in which the reader returns a format: the 16 bytes, a 16-bit count, then the extra
// bytes. A PCM format of 16 bytes comes back as 18, with count 0.
Bytes Block(const Bytes& sixteen, std::uint16_t extraCount, const Bytes& extra = {}) {
  Bytes b = sixteen;
  Put16(b, extraCount);
  b.insert(b.end(), extra.begin(), extra.end());
  return b;
}

std::vector<ReadCase> Cases() {
  // Format divides the bits by 8 in whole numbers, so 4 bits give a block alignment and byte rate
  // of 0; the reader must hand these back unchanged.
  const Bytes adpcm = Format(2, 1, 22050, 4);
  // Five bytes make a format chunk of 16 + 2 + 5 = 23, an odd length, so Chunk adds a pad byte
  // that must not show up in the block.
  const Bytes extra = {0xF4, 0x01, 0x07, 0x00, 0xAA};
  const Bytes fmtAndData = Cat({Chunk("fmt ", kFmt), Chunk("data", kData)});
  Bytes truncated = PcmWave(1, 22050, 16, kData);
  // The data chunk still claims 8 bytes, but 5 remain.
  truncated.resize(truncated.size() - 3);
  // The chunk claims 16 bytes and the file ends after 10 of them.
  Bytes shortFmtFile = Riff(Chunk("fmt ", Bytes(kFmt.begin(), kFmt.begin() + 10), 16));
  return {
      {"canonical PCM", PcmWave(1, 22050, 16, kData), true, Block(kFmt, 0), kData},
      {"data before fmt", Riff(Cat({Chunk("data", kData), Chunk("fmt ", kFmt)})), true, Block(kFmt, 0), kData},
      {"other chunks around, one of odd length",
       Riff(Cat({Chunk("LIST", Bytes(5, 'x')), Chunk("fmt ", kFmt), Chunk("fact", Bytes(4, 0)), Chunk("data", kData)})),
       true, Block(kFmt, 0), kData},
      {"PCM fmt of 18 bytes with a stray count: block stays 18 bytes, count 0",
       Riff(Cat({Chunk("fmt ", Block(kFmt, 0x1234)), Chunk("data", kData)})), true, Block(kFmt, 0), kData},
      {"non-PCM with extra bytes", Riff(Cat({Chunk("fmt ", Block(adpcm, 5, extra)), Chunk("data", kData)})), true,
       Block(adpcm, 5, extra), kData},
      {"non-PCM with a count of 0", Riff(Cat({Chunk("fmt ", Block(adpcm, 0)), Chunk("data", kData)})), true,
       Block(adpcm, 0), kData},
      {"non-PCM fmt of only 16 bytes has no extra bytes", Riff(Cat({Chunk("fmt ", adpcm), Chunk("data", kData)})),
       true, Block(adpcm, 0), kData},
      {"empty data chunk", Riff(Cat({Chunk("fmt ", kFmt), Chunk("data", {})})), true, Block(kFmt, 0), {}},
      {"fmt shorter than 16 bytes", Riff(Cat({Chunk("fmt ", Bytes(kFmt.begin(), kFmt.begin() + 14)), Chunk("data", kData)})),
       false, {}, {}},
      {"fmt chunk cut short by the end of the file", shortFmtFile, false, {}, {}},
      {"non-PCM extra count past the end of its chunk",
       Riff(Cat({Chunk("fmt ", Block(adpcm, 40, extra)), Chunk("data", kData)})), false, {}, {}},
      {"not RIFF", Riff(fmtAndData, "WAVE", "RIFX"), false, {}, {}},
      {"form type not WAVE", Riff(fmtAndData, "AVI "), false, {}, {}},
      {"no fmt chunk", Riff(Chunk("data", kData)), false, {}, {}},
      {"no data chunk", Riff(Chunk("fmt ", kFmt)), false, {}, {}},
      {"data chunk past the end of the file", truncated, false, {}, {}},
      {"data chunk claiming 4 GB", Riff(Cat({Chunk("fmt ", kFmt), Chunk("data", kData, 0xFFFFFFF0)})), false, {}, {}},
      {"chunk sizes that step outside the RIFF chunk",
       Riff(Cat({Chunk("JUNK", Bytes(4, 0), 0x7FFFFFFF), Chunk("fmt ", kFmt), Chunk("data", kData)})), false, {}, {}},
      {"a RIFF header alone", Bytes{'R', 'I', 'F', 'F', 4, 0, 0, 0}, false, {}, {}},
      {"empty file", {}, false, {}, {}},
  };
}

TEST(WaveFile, ReadsEveryCase) {
  ScratchDir dir;
  for (const ReadCase& c : Cases()) {
    SCOPED_TRACE(c.what);
    const std::string path = dir.Write("case.wav", c.file);
    // The outputs start filled, so that a refused file shows they are cleared and an accepted one
    // that old contents are replaced, not added to.
    std::uint32_t size = 12345;
    std::vector<std::uint8_t> format = {1, 2, 3}, data = {4, 5};
    const bool read = ReadWaveFile(path.c_str(), &size, &format, &data);
    EXPECT_EQ(read, c.ok);
    if (c.ok) {
      ASSERT_TRUE(read);
      EXPECT_EQ(format, c.format);
      EXPECT_EQ(data, c.data);
      EXPECT_EQ(size, c.data.size());
    } else {
      EXPECT_EQ(size, 0u);
      EXPECT_TRUE(format.empty());
      EXPECT_TRUE(data.empty());
    }
  }
}

TEST(WaveFile, MissingFileFails) {
  ScratchDir dir;
  std::uint32_t size = 1;
  std::vector<std::uint8_t> format, data;
  EXPECT_FALSE(ReadWaveFile((dir.Path() + "/none.wav").c_str(), &size, &format, &data));
  EXPECT_EQ(size, 0u);
}

TEST(WaveFile, DecodesTheFormatFields) {
  const sound::WaveFormat f = DecodeWaveFormat(Format(1, 2, 44100, 16).data());
  EXPECT_EQ(f.formatTag, 1);
  EXPECT_EQ(f.channels, 2);
  EXPECT_EQ(f.samplesPerSec, 44100u);
  EXPECT_EQ(f.avgBytesPerSec, 176400u);
  EXPECT_EQ(f.blockAlign, 4);
  EXPECT_EQ(f.bitsPerSample, 16);
}

TEST(WaveResource, ReadsAtFixedOffsetsWithinItsLength) {
  const Bytes canonical = PcmWave(1, 22050, 16, kData);
  sound::WaveFormat format;
  const std::uint8_t* samples = nullptr;
  std::uint32_t size = 0;
  ASSERT_TRUE(ReadWaveResource(canonical.data(), canonical.size(), &format, &samples, &size));
  EXPECT_EQ(format.samplesPerSec, 22050u);
  EXPECT_EQ(size, kData.size());
  // The pointer lies inside the caller's bytes, so the samples last no longer than those do.
  EXPECT_EQ(samples, canonical.data() + 44);

  // Too short for the header, or counting more samples than it holds.
  EXPECT_FALSE(ReadWaveResource(canonical.data(), 43, &format, &samples, &size));
  // The count says 8 bytes and 7 are left.
  EXPECT_FALSE(ReadWaveResource(canonical.data(), canonical.size() - 1, &format, &samples, &size));
  // 44 + 8 is the exact length, with nothing to spare.
  EXPECT_TRUE(ReadWaveResource(canonical.data(), 44 + kData.size(), &format, &samples, &size));
}

}  // namespace
