// LoadWave and the wave table on the scripted platform: mix counts, slots,
// the turn of the buffers, the channel forms, freeing and the silent game.
#include <gtest/gtest.h>

#include <string>

#include "sound/mixer.h"
#include "sound/mixer_buffer.h"
#include "platform/headless/run_state.h"
#include "sound/wave_load.h"
#include "sound/wave_table.h"
#include "sound_support.h"

namespace {

using namespace soundtest;

// Checks how waves are loaded into the table, played from it and freed, by watching the slots, the
// mixer's buffers and the trace. Each test starts with three small wave files, sound on and a
// reset table; table and mixer are global, so TearDown releases the sound and checks that no
// buffer is left. Buffers move on when a test mixes frames itself. Reading the trace also empties
// it, so several tests drain it before the part they check.
class WaveTableTest : public ::testing::Test {
 protected:
  void SetUp() override { Start(true); }

  void Start(bool soundOn) {
    headless::Script script;
    script.soundOn = soundOn;
    headless::Options options;
    options.appDir = dir_.Path();
    headless::SetRun(script, options);
    std::system(("mkdir -p '" + dir_.Path() + "/Wav'").c_str());
    dir_.Write("Wav/Shot.wav", PcmWave(1, 22050, 16, Samples16({1000, 2000, 3000, 4000, 5000, 6000})));
    dir_.Write("Wav/Float.wav", Riff(Cat({Chunk("fmt ", Cat({Format(3, 1, 22050, 32), Bytes{0, 0}})),
                                          Chunk("data", Bytes(16, 0))})));
    dir_.Write("Wav/Empty.wav", PcmWave(1, 22050, 16, {}));
    // Cleared so that a 1 seen later comes from InitSound and not from an earlier test.
    SoundEnabled = 0;
    started_ = InitSound();
    ResetWaveTable();
  }

  void TearDown() override {
    ReleaseSound();
    EXPECT_TRUE(sound::MixerBuffers().empty());
  }

  // Counts the pointers in the slot and not its MixCount, which is 1 in a freed slot that has no
  // buffers.
  static int Buffers(int wave) {
    int n = 0;
    for (sound::SoundBuffer* b : WaveTable[wave].Buffers) n += b != nullptr;
    return n;
  }

  static sound::SoundBuffer* Buffer(int wave, int index) { return WaveTable[wave].Buffers[index]; }

  ScratchDir dir_;
  // Must follow dir_: the trace file is opened inside that directory, and members are destroyed in
  // reverse order, so it is closed before the directory is removed.
  TraceCapture trace_{dir_};
  int started_ = 0;
};

// The tail of a box record, so tests search for it; the text must end right after the message.
std::string Box(const char* message) {
  return std::string("\"event\":\"box\",\"title\":\"エラー発生\",\"text\":\"LoadObject : ") + message + "\"}";
}

// A whole line, so several can be joined and compared with the trace in order. The four
// backslashes in the source are two in the record, the JSON form of one.
std::string SoundEvent(int wave, int buffer) {
  return "{\"pass\":0,\"event\":\"sound\",\"wave\":" + std::to_string(wave) +
         ",\"name\":\"Wav\\\\Shot.wav\",\"buffer\":" + std::to_string(buffer) + "}\n";
}

TEST_F(WaveTableTest, MixCounts) {
  ASSERT_EQ(started_, 1);
  struct MixCase {
    int mix, buffers, vary;
  };
  // The size of the mix count gives the buffers, and a positive count above 1 also allows
  // variation: 3 gives three buffers and VaryAllowed 1, -3 three buffers and 0.
  const MixCase cases[] = {{0, 0, 0}, {1, 1, 0},  {-1, 1, 0},  {2, 2, 1},
                           {3, 3, 1}, {-3, 3, 0}, {10, 10, 1}, {-10, 10, 0}};
  for (const MixCase& c : cases) {
    SCOPED_TRACE(c.mix);
    ASSERT_EQ(LoadWave("Wav\\Shot.wav", c.mix), 0);
    const WaveSlot& slot = WaveTable[0];
    EXPECT_EQ(slot.InUse, 1);
    EXPECT_EQ(slot.MixCount, c.buffers);
    EXPECT_EQ(Buffers(0), c.buffers);
    EXPECT_EQ(slot.VaryAllowed, c.vary);
    EXPECT_EQ(slot.NextMix, 0);
    EXPECT_EQ(slot.BaseFrequency, c.buffers ? 22050u : 0u);
    EXPECT_STREQ(slot.Name, "Wav\\Shot.wav");
    FreeWave(0);
  }
  // Ten is the most either way. A refusal returns 0, which is also the first slot's index, so
  // InUse tells the two apart.
  for (int mix : {11, -11}) {
    EXPECT_EQ(LoadWave("Wav\\Shot.wav", mix), 0);
    EXPECT_NE(trace_.Take().find(Box("ミックス数が多過ぎます")), std::string::npos);
    EXPECT_EQ(WaveTable[0].InUse, 0);
  }
  EXPECT_EQ(trace_.Take(), "");
}

TEST_F(WaveTableTest, FailedLoadsReportAndLeaveTheSlotFree) {
  struct Failure {
    std::string name;
    const char* message;
  };
  // In the last case the path is long and the name is not: a directory of 26 characters leaves 224
  // x's, a name of 232 and a full path of 26 + 1 + 232 = 259.
  const Failure cases[] = {
      {"Wav\\Missing.wav", "WAVEリソースが見つかりません"},
      {"Wav\\Float.wav", "サウンドバッファが生成できません"},  // not PCM
      {"Wav\\Empty.wav", "サウンドバッファが生成できません"},  // no samples
      {"Wav\\" + std::string(260, 'x') + ".wav", "ファイル名が長すぎます"},
      // A long path is no reason to refuse a name that fits its slot.
      {"Wav\\" + std::string(250 - dir_.Path().size(), 'x') + ".wav", "WAVEリソースが見つかりません"},
  };
  for (const Failure& c : cases) {
    SCOPED_TRACE(c.message);
    EXPECT_EQ(LoadWave(c.name.c_str(), 3), 0);
    const std::string boxes = trace_.Take();
    EXPECT_NE(boxes.find(Box(c.message)), std::string::npos) << boxes;
    EXPECT_EQ(WaveTable[0].InUse, 0);
    EXPECT_EQ(WaveTable[0].MixCount, 1);
    EXPECT_EQ(Buffers(0), 0);
    EXPECT_TRUE(sound::MixerBuffers().empty());
  }
  // A wave with no buffers still needs a readable source.
  EXPECT_EQ(LoadWave("Wav\\Empty.wav", 0), 0);
  EXPECT_EQ(WaveTable[0].InUse, 1);
  EXPECT_EQ(trace_.Take(), "");

  // No slot holds a buffer here, so the flags can be set and cleared by hand without leaving
  // buffers in the mixer.
  for (WaveSlot& slot : WaveTable) slot.InUse = 1;
  EXPECT_EQ(LoadWave("Wav\\Shot.wav", 1), 0);
  EXPECT_NE(trace_.Take().find(Box("オブジェクト数が多過ぎます")), std::string::npos);
  for (WaveSlot& slot : WaveTable) slot.InUse = 0;
}

// A file beside the program that reads but cannot be played is passed over
// for the built-in wave of the same name, as a file that cannot be read is.
TEST_F(WaveTableTest, AnUnplayableFileGivesWayToTheBuiltInWave) {
  const int first = LoadWave("Wav\\Ready.wav", 1);  // no file: the built-in wave
  ASSERT_EQ(trace_.Take(), "");
  const std::uint32_t builtIn = WaveTable[first].BaseFrequency;
  FreeWave(first);
  ASSERT_NE(builtIn, 0u);
  const struct {
    const char* label;
    Bytes file;
  } cases[] = {
      {"float", Riff(Cat({Chunk("fmt ", Cat({Format(3, 1, 22050, 32), Bytes{0, 0}})), Chunk("data", Bytes(16, 0))}))},
      {"rate 0", PcmWave(1, 0, 16, Samples16({1, 2}))},
      {"no channels", PcmWave(0, 22050, 16, Samples16({1, 2}))},
      {"24-bit", PcmWave(1, 22050, 24, Bytes(6, 0))},
      {"no samples", PcmWave(1, 22050, 16, {})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    dir_.Write("Wav/Ready.wav", c.file);
    const int wave = LoadWave("Wav\\Ready.wav", 2);
    EXPECT_EQ(wave, first);
    EXPECT_EQ(trace_.Take(), "");
    EXPECT_EQ(WaveTable[wave].InUse, 1);
    EXPECT_EQ(Buffers(wave), 2);
    EXPECT_EQ(WaveTable[wave].BaseFrequency, builtIn);
    FreeWave(wave);
  }
}

TEST_F(WaveTableTest, SlotsAreReusedLowestFirst) {
  for (int i = 0; i < 4; ++i) EXPECT_EQ(LoadWave("Wav\\Shot.wav", 1), i);
  FreeWave(3);
  FreeWave(2);
  EXPECT_EQ(LoadWave("Wav\\Shot.wav", 1), 2);
  EXPECT_EQ(LoadWave("Wav\\Missing.wav", 1), 0);  // the failure leaves 3 free
  EXPECT_EQ(LoadWave("Wav\\Shot.wav", 1), 3);
  EXPECT_EQ(LoadWave("Wav\\Shot.wav", 1), 4);
}

TEST_F(WaveTableTest, PlaysInTurnCuttingTheOldest) {
  const int w = LoadWave("Wav\\Shot.wav", 3);
  trace_.Take();
  // Each start is followed by one source frame of 2 bytes, so after three rounds buffer 0 has
  // played three frames (6 bytes), buffer 1 two and buffer 2 one; with six frames in the wave all
  // still sound.
  for (int expectedNext : {1, 2, 0}) {
    PlayWave(w, -1);
    EXPECT_EQ(WaveTable[w].NextMix, expectedNext);
    std::int16_t frames[2 * 2];
    sound::MixAudio(frames, 2);  // one source frame at 22050 Hz
  }
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Buffer(w, i)->IsPlaying());
  EXPECT_EQ(Buffer(w, 0)->GetCurrentPosition(), 6u);
  PlayWave(w, -1);  // the fourth start restarts buffer 0 from its beginning
  EXPECT_EQ(Buffer(w, 0)->GetCurrentPosition(), 0u);
  EXPECT_EQ(Buffer(w, 1)->GetCurrentPosition(), 4u);
  EXPECT_EQ(WaveTable[w].NextMix, 1);
  EXPECT_EQ(trace_.Take(), SoundEvent(w, 0) + SoundEvent(w, 1) + SoundEvent(w, 2) + SoundEvent(w, 0));
}

TEST_F(WaveTableTest, ChannelForms) {
  const int w = LoadWave("Wav\\Shot.wav", 3);
  trace_.Take();
  PlayWave(w, 1);  // that buffer; the turn stays
  EXPECT_TRUE(Buffer(w, 1)->IsPlaying());
  EXPECT_FALSE(Buffer(w, 0)->IsPlaying());
  EXPECT_EQ(WaveTable[w].NextMix, 0);
  PlayWave(w, 3);  // no such buffer
  PlayWave(w + 1, -1);  // no such wave
  PlayWave(-1, -1);
  PlayWave(MaxWaves, -1);
  PlayWave(w, -5);  // as -1
  EXPECT_TRUE(Buffer(w, 0)->IsPlaying());
  EXPECT_EQ(WaveTable[w].NextMix, 1);
  // Six calls, two records: the four refused ones write nothing to the trace.
  EXPECT_EQ(trace_.Take(), SoundEvent(w, 1) + SoundEvent(w, 0));
}

// Every buffer of the wave moved off its loaded settings.
void Vary(int wave) {
  // The loop runs to MixCount without a null check, so the wave must still have its buffers. The
  // values lie within the mixer's ranges, as a refused one would change nothing.
  for (int i = 0; i < WaveTable[wave].MixCount; ++i) {
    WaveTable[wave].Buffers[i]->SetFrequency(30000);
    WaveTable[wave].Buffers[i]->SetPan(500);
    WaveTable[wave].Buffers[i]->SetVolume(-500);
  }
}

bool Loaded(sound::SoundBuffer* b) {
  return b->GetFrequency() == 22050 && b->GetPan() == 0 && b->GetVolume() == 0;
}

TEST_F(WaveTableTest, ChannelMinusTwoResetsOnlyWhenAllowed) {
  const int varied = LoadWave("Wav\\Shot.wav", 3);
  const int fixed = LoadWave("Wav\\Shot.wav", -3);
  Vary(varied);
  Vary(fixed);
  PlayWave(varied, -1);
  // Plays buffer 1, as the call before moved the turn there, yet afterwards all three buffers are
  // back at their loaded settings.
  PlayWave(varied, -2);
  EXPECT_EQ(WaveTable[varied].NextMix, 2);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Loaded(Buffer(varied, i))) << i;
  // Loaded with -3, so VaryAllowed is 0: the wave plays and the turn moves on, but the settings
  // stay.
  PlayWave(fixed, -2);
  EXPECT_EQ(WaveTable[fixed].NextMix, 1);
  EXPECT_TRUE(Buffer(fixed, 0)->IsPlaying());
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(Loaded(Buffer(fixed, i))) << i;
}

TEST_F(WaveTableTest, ResetsPickTheirBuffers) {
  const int w = LoadWave("Wav\\Shot.wav", 3);
  PlayWave(w, -1);  // NextMix 1
  Vary(w);
  ResetWavePan(w, 2);
  EXPECT_EQ(Buffer(w, 2)->GetPan(), 0);
  EXPECT_EQ(Buffer(w, 1)->GetPan(), 500);
  ResetWaveVolume(w, -2);  // buffer NextMix
  EXPECT_EQ(Buffer(w, 1)->GetVolume(), 0);
  EXPECT_EQ(Buffer(w, 0)->GetVolume(), -500);
  ResetWaveFrequency(w, 3);  // no such buffer
  ResetWaveFrequency(w, -5);  // all of them
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Buffer(w, i)->GetFrequency(), 22050u);
  // Here -1 means every buffer, while in PlayWave it means the one whose turn it is.
  ResetWavePan(w, -1);
  ResetWaveVolume(w, -1);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Loaded(Buffer(w, i)));
}

TEST_F(WaveTableTest, FreeWaveSilencesAtOnceAndOnlyOnce) {
  const int keep = LoadWave("Wav\\Shot.wav", 1);
  const int w = LoadWave("Wav\\Shot.wav", 3);
  PlayWave(w, -1);
  PlayWave(w, -1);
  EXPECT_EQ(sound::MixerBuffers().size(), 4u);
  FreeWave(w);
  EXPECT_EQ(sound::MixerBuffers().size(), 1u);
  std::int16_t frames[2 * 4];
  // The kept wave was never started, so a sound here could come from the freed one alone.
  sound::MixAudio(frames, 4);
  for (std::int16_t s : frames) EXPECT_EQ(s, 0);
  const WaveSlot& slot = WaveTable[w];
  EXPECT_EQ(slot.InUse, 0);
  EXPECT_STREQ(slot.Name, "");
  EXPECT_EQ(slot.BaseFrequency, 0u);
  EXPECT_EQ(slot.MixCount, 1);
  EXPECT_EQ(Buffers(w), 0);
  EXPECT_EQ(slot.NextMix, 2);  // kept until the next load
  EXPECT_EQ(slot.VaryAllowed, 1);
  // Drops the records of the two starts, so that the last check sees what the calls below write.
  trace_.Take();
  FreeWave(w);
  PlayWave(w, -1);
  FreeWave(-1);
  FreeWave(MaxWaves);
  EXPECT_EQ(slot.MixCount, 1);
  EXPECT_EQ(WaveTable[keep].InUse, 1);
  EXPECT_EQ(trace_.Take(), "");
}

TEST_F(WaveTableTest, WaveWithoutBuffersPlaysNothing) {
  const int w = LoadWave("Wav\\Shot.wav", 0);
  trace_.Take();
  PlayWave(w, -1);
  PlayWave(w, -2);
  PlayWave(w, 0);
  EXPECT_EQ(WaveTable[w].NextMix, 0);
  EXPECT_EQ(trace_.Take(), "");
  FreeWave(w);
  EXPECT_EQ(WaveTable[w].InUse, 0);
}

TEST_F(WaveTableTest, ReleaseSoundReleasesEveryBufferAndKeepsTheFlags) {
  LoadWave("Wav\\Shot.wav", 3);
  LoadWave("Wav\\Shot.wav", 10);
  PlayWave(1, -1);
  // All 13 buffers go and the slots' pointers become null, but InUse stays 1, so after this it is
  // no proof that a wave has buffers.
  ReleaseSound();
  EXPECT_TRUE(sound::MixerBuffers().empty());
  EXPECT_EQ(WaveTable[1].InUse, 1);
  EXPECT_EQ(Buffers(0) + Buffers(1), 0);
  EXPECT_EQ(SoundEnabled, 1);
}

TEST_F(WaveTableTest, WithoutADeviceTheGameIsSilent) {
  // SetUp has already started with sound on, so that run's sound is released before the silent one
  // begins.
  ReleaseSound();
  Start(false);
  EXPECT_EQ(started_, 0);
  EXPECT_EQ(SoundEnabled, 0);
  EXPECT_EQ(LoadWave("Wav\\Shot.wav", 3), 0);
  EXPECT_EQ(LoadWave("Wav\\Shot.wav", 11), 0);
  EXPECT_EQ(LoadWave("Wav\\Missing.wav", 1), 0);
  EXPECT_EQ(WaveTable[0].InUse, 0);
  // Even a slot that looks in use is left alone.
  WaveTable[0].InUse = 1;
  PlayWave(0, -1);
  ResetWavePan(0, -1);
  FreeWave(0);
  EXPECT_EQ(WaveTable[0].InUse, 1);
  EXPECT_EQ(WaveTable[0].NextMix, 0);
  WaveTable[0].InUse = 0;
  EXPECT_TRUE(sound::MixerBuffers().empty());
  EXPECT_EQ(trace_.Take(), "");  // no box, no sound
}

}  // namespace
