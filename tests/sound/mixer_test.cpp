// The mixer's output, rendered directly: what a buffer contributes, at which
// frame, with which gain and pan, and how buffers sum.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>

#include "platform/headless/run_state.h"
#include "sound/mixer.h"
#include "sound/mixer_buffer.h"
#include "sound_support.h"

namespace {

using namespace soundtest;
using sound::SoundBuffer;

sound::WaveFormat Pcm(std::uint16_t channels, std::uint32_t rate, std::uint16_t bits) {
  sound::WaveFormat f;
  f.formatTag = sound::WAVE_FORMAT_PCM;
  f.channels = channels;
  f.samplesPerSec = rate;
  f.blockAlign = static_cast<std::uint16_t>(channels * bits / 8);
  f.avgBytesPerSec = rate * f.blockAlign;
  f.bitsPerSample = bits;
  return f;
}

SoundBuffer* Mono16(std::initializer_list<int> samples, std::uint32_t rate = sound::kMixerRate) {
  const Bytes bytes = Samples16(samples);
  return sound::CreateSoundBuffer(Pcm(1, rate, 16), bytes.data(), static_cast<std::uint32_t>(bytes.size()));
}

// Interleaved left/right frames.
std::vector<int> Render(int frames) {
  std::vector<std::int16_t> out(2 * frames, 12345);
  sound::MixAudio(out.data(), frames);
  return std::vector<int>(out.begin(), out.end());
}

std::vector<int> Left(const std::vector<int>& stereo) {
  std::vector<int> left;
  for (std::size_t i = 0; i < stereo.size(); i += 2) left.push_back(stereo[i]);
  return left;
}

class Mixer : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(sound::MixerBuffers().empty()); }
  void TearDown() override { EXPECT_TRUE(sound::MixerBuffers().empty()) << "a test left buffers behind"; }
};

TEST_F(Mixer, BufferSoundsFromTheNextFrameToItsEnd) {
  SoundBuffer* b = Mono16({1000, 2000, 3000, -4000});
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(Render(2), (std::vector<int>{0, 0, 0, 0}));
  b->Play();
  EXPECT_TRUE(b->IsPlaying());
  EXPECT_EQ(Render(6), (std::vector<int>{1000, 1000, 2000, 2000, 3000, 3000, -4000, -4000, 0, 0, 0, 0}));
  EXPECT_FALSE(b->IsPlaying());
  EXPECT_EQ(b->GetCurrentPosition(), 0u);
  b->Release();
}

TEST_F(Mixer, PositionCountsBytesAndARestartBeginsAgain) {
  std::vector<std::uint8_t> ramp;
  for (int i = 0; i < 100; ++i) Put16(ramp, static_cast<std::uint16_t>(i * 10));
  SoundBuffer* b = sound::CreateSoundBuffer(Pcm(1, 44100, 16), ramp.data(), 200);
  b->Play();
  EXPECT_EQ(Left(Render(3)), (std::vector<int>{0, 10, 20}));
  EXPECT_EQ(b->GetCurrentPosition(), 6u);
  // Stop keeps the place; playing again goes on from there.
  b->Stop();
  EXPECT_EQ(Left(Render(1)), (std::vector<int>{0}));
  b->Play();
  EXPECT_EQ(Left(Render(2)), (std::vector<int>{30, 40}));
  // What PlayWave does to a sounding buffer: cut and start over.
  b->Stop();
  b->SetCurrentPosition(0);
  b->Play();
  EXPECT_EQ(Left(Render(2)), (std::vector<int>{0, 10}));
  b->SetCurrentPosition(200);  // past the end: refused
  EXPECT_EQ(b->GetCurrentPosition(), 4u);
  b->Release();
}

struct GainCase {
  int volume, pan;
  double leftDb, rightDb;  // expected attenuation of each side
};

TEST_F(Mixer, VolumeAndPanAttenuateInHundredthsOfADecibel) {
  const GainCase cases[] = {
      {0, 0, 0, 0},          {-600, 0, -6, -6},        {0, 600, -6, 0},     {0, -600, 0, -6},
      {-300, 300, -6, -3},   {0, 10000, -1000, 0},     {0, -10000, 0, -1000}, {-10000, 0, -1000, -1000},
      {-9999, 0, -99.99, -99.99}, {-2000, -500, -20, -25},
  };
  SoundBuffer* b = Mono16({20000, 20000});
  ASSERT_NE(b, nullptr);
  for (const GainCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "volume " << c.volume << " pan " << c.pan);
    b->SetVolume(c.volume);
    b->SetPan(c.pan);
    EXPECT_EQ(b->GetVolume(), c.volume);
    EXPECT_EQ(b->GetPan(), c.pan);
    b->SetCurrentPosition(0);
    b->Play();
    const std::vector<int> out = Render(1);
    auto expected = [](double db) { return db <= -100 ? 0.0 : 20000 * std::pow(10.0, db / 20); };
    EXPECT_NEAR(out[0], expected(c.leftDb), 1.0);
    EXPECT_NEAR(out[1], expected(c.rightDb), 1.0);
  }
  // Out-of-range settings are refused and change nothing.
  b->SetVolume(1);
  b->SetVolume(-10001);
  b->SetPan(10001);
  EXPECT_EQ(b->GetVolume(), -2000);
  EXPECT_EQ(b->GetPan(), -500);
  b->Release();
}

TEST_F(Mixer, SumsSaturate) {
  SoundBuffer* a = Mono16({30000, -30000, 1000});
  SoundBuffer* b = Mono16({30000, -30000, -3000});
  a->Play();
  b->Play();
  EXPECT_EQ(Left(Render(3)), (std::vector<int>{32767, -32768, -2000}));
  a->Release();
  b->Release();
}

TEST_F(Mixer, ResamplesToTheOutputRate) {
  // 22050 Hz: two output frames per source frame, the second halfway between.
  SoundBuffer* half = Mono16({0, 1000, 2000}, 22050);
  half->Play();
  EXPECT_EQ(Left(Render(7)), (std::vector<int>{0, 500, 1000, 1500, 2000, 2000, 0}));
  EXPECT_FALSE(half->IsPlaying());
  half->Release();

  // Twice the output rate by frequency: every other source frame.
  SoundBuffer* fast = Mono16({1, 2, 3, 4, 5, 6});
  fast->SetFrequency(88200);
  EXPECT_EQ(fast->GetFrequency(), 88200u);
  fast->Play();
  EXPECT_EQ(Left(Render(4)), (std::vector<int>{1, 3, 5, 0}));
  fast->SetFrequency(50);  // below the range: refused
  EXPECT_EQ(fast->GetFrequency(), 88200u);
  fast->SetFrequency(0);   // back to the format's rate
  EXPECT_EQ(fast->GetFrequency(), 44100u);
  fast->Release();
}

TEST_F(Mixer, EightBitAndStereoSamples) {
  // 8-bit samples are unsigned around 128; stereo keeps its sides apart.
  const Bytes bytes = {128 + 64, 128 - 64, 255, 0};
  SoundBuffer* b = sound::CreateSoundBuffer(Pcm(2, 44100, 8), bytes.data(), 4);
  b->Play();
  EXPECT_EQ(Render(3), (std::vector<int>{16384, -16384, 127 * 256, -32768, 0, 0}));
  b->Release();
}

TEST_F(Mixer, RefusesWhatItCannotPlay) {
  const Bytes bytes(64, 0);
  struct Refused {
    const char* what;
    sound::WaveFormat format;
    std::uint32_t size;
  };
  sound::WaveFormat adpcm = Pcm(1, 22050, 16);
  adpcm.formatTag = 2;
  sound::WaveFormat misaligned = Pcm(2, 22050, 16);
  misaligned.blockAlign = 2;
  const Refused cases[] = {
      {"not PCM", adpcm, 64},
      {"24-bit", Pcm(1, 22050, 24), 63},
      {"32-bit", Pcm(1, 22050, 32), 64},
      {"three channels", Pcm(3, 22050, 16), 60},
      {"no channels", Pcm(0, 22050, 16), 64},
      {"block alignment not channels x bytes", misaligned, 64},
      {"rate 0", Pcm(1, 0, 16), 64},
      {"rate above the range", Pcm(1, 200001, 16), 64},
      {"fewer than 4 bytes", Pcm(1, 22050, 8), 3},
  };
  for (const Refused& c : cases) {
    EXPECT_EQ(sound::CreateSoundBuffer(c.format, bytes.data(), c.size), nullptr) << c.what;
  }
  EXPECT_EQ(sound::CreateSoundBuffer(Pcm(1, 22050, 16), nullptr, 64), nullptr);
}

// A stream that counts the frames it was asked for and writes a constant.
class CountingStream : public sound::AudioStream {
 public:
  void Render(std::int16_t* stereo, int frames) override {
    for (int i = 0; i < frames; ++i) {
      stereo[2 * i] = 8000;
      stereo[2 * i + 1] = -8000;
    }
    pulled += frames;
  }
  int pulled = 0;
};

TEST_F(Mixer, StreamBufferPullsWhilePlayingWithItsPan) {
  CountingStream stream;
  SoundBuffer* s = sound::CreateStreamBuffer(Pcm(2, 22050, 16), &stream);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->GetFrequency(), 22050u);
  Render(100);
  EXPECT_EQ(stream.pulled, 0);
  s->SetPan(10000);  // the left side silenced
  s->Play();
  EXPECT_EQ(Render(2), (std::vector<int>{0, -8000, 0, -8000}));
  Render(1000);  // longer than one chunk of the mixer
  EXPECT_EQ(stream.pulled, 1002);
  EXPECT_TRUE(s->IsPlaying());
  EXPECT_EQ(s->GetCurrentPosition(), 501u * 4);  // 1002 frames at 44100 are 501 at 22050
  s->Stop();
  Render(10);
  EXPECT_EQ(stream.pulled, 1002);
  s->Release();
  EXPECT_EQ(sound::CreateStreamBuffer(Pcm(2, 22050, 16), nullptr), nullptr);
}

// The player's levels: the effects' over the sample buffers and the
// music's over the stream buffers, each heard from the next block on; at
// 100 the mix is exactly the game's.
TEST_F(Mixer, ThePlayersLevelsScaleEffectsAndMusicApart) {
  auto levels = [](int effects, int music) {
    headless::Options options;
    options.effectsVolume = effects;
    options.musicVolume = music;
    headless::SetRun(headless::Script{}, options);
  };
  CountingStream stream;
  SoundBuffer* music = sound::CreateStreamBuffer(Pcm(2, sound::kMixerRate, 16), &stream);
  SoundBuffer* effect = Mono16({20000, 20000, 20000, 20000, 20000, 20000});
  ASSERT_NE(music, nullptr);
  ASSERT_NE(effect, nullptr);
  music->Play();
  effect->Play();
  EXPECT_EQ(Render(1), (std::vector<int>{28000, 12000}));
  levels(0, 100);
  EXPECT_EQ(Render(1), (std::vector<int>{8000, -8000}));
  levels(100, 0);
  EXPECT_EQ(Render(1), (std::vector<int>{20000, 20000}));
  levels(50, 100);  // a quarter of the amplitude: -12 dB
  const std::vector<int> half = Render(1);
  EXPECT_NEAR(half[0], 8000 + 5000, 3);
  EXPECT_NEAR(half[1], -8000 + 5000, 3);
  levels(100, 100);
  EXPECT_EQ(Render(1), (std::vector<int>{28000, 12000}));
  music->Release();
  effect->Release();
  const int table[][2] = {{100, 0}, {150, 0}, {50, -1204}, {10, -4000}, {1, -8000}, {0, -10000}, {-5, -10000}};
  for (const auto& row : table) EXPECT_EQ(sound::LevelAttenuation(row[0]), row[1]) << row[0];
}

TEST_F(Mixer, AudioLockHoldsOffTheAudioThread) {
  std::atomic<bool> rendered{false};
  std::thread audio;
  {
    sound::AudioLock lock;
    sound::AudioLock again;  // the same thread may take it twice
    audio = std::thread([&] {
      Render(16);
      rendered = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(rendered);
  }
  audio.join();
  EXPECT_TRUE(rendered);
}

}  // namespace
