// The sound effects: 16-bit PCM at a rate the game's mixer takes, balanced
// against the music (as loud as it within a few dB, peaks under -1 dBFS),
// silent at both ends, about as long as their parts in the game need.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "asset_names.h"
#include "asset_reader.h"

using namespace assets_test;

namespace {

Wave Load(const std::string& name) { return DecodeWave(ReadBytes(BuildRoot() + "/Wav/" + name + ".wav")); }

// The music's loudness (RMS, dBFS) as played, measured on both of its
// paths (the soundfont synthesizer and the built-in one): about -23. The
// effects are played at full volume over it, so their own RMS level is
// what a player hears against it.
constexpr double kMusicLoudness = -23.0;

double Dbfs(double level) { return 20 * std::log10(level / 32768.0); }

double Rms(const std::vector<std::int16_t>& s, std::size_t from, std::size_t to) {
  double energy = 0;
  for (std::size_t i = from; i < to; ++i) energy += double(s[i]) * s[i];
  return std::sqrt(energy / double(to - from));
}

double Seconds(const Wave& w) { return static_cast<double>(w.samples.size()) / w.rate; }

// Zero crossings a second over the loudest tenth of a second: a rough pitch.
double CrossingRate(const Wave& w) {
  const std::size_t window = static_cast<std::size_t>(w.rate / 10);
  std::size_t best = 0;
  double bestEnergy = -1;
  for (std::size_t start = 0; start + window <= w.samples.size(); start += window / 4) {
    double e = 0;
    for (std::size_t i = start; i < start + window; ++i) e += double(w.samples[i]) * w.samples[i];
    if (e > bestEnergy) bestEnergy = e, best = start;
  }
  int crossings = 0;
  for (std::size_t i = best + 1; i < best + window; ++i)
    crossings += (w.samples[i - 1] < 0) != (w.samples[i] < 0) ? 1 : 0;
  return crossings * 10.0 / 2;
}

}  // namespace

TEST(SoundLevel, EveryWaveIsMono16BitPcmAtAStandardRate) {
  for (const std::string& name : WaveNames()) {
    SCOPED_TRACE(name);
    Wave w = Load(name);
    EXPECT_TRUE(w.rate == 22050 || w.rate == 44100);
    EXPECT_EQ(w.channels, 1);
    EXPECT_EQ(w.bits, 16);
    EXPECT_FALSE(w.samples.empty());
  }
}

TEST(SoundLevel, EveryWaveIsAsLoudAsTheMusicWithHeadroom) {
  for (const std::string& name : WaveNames()) {
    SCOPED_TRACE(name);
    Wave w = Load(name);
    int peak = 0;
    for (std::int16_t s : w.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_LT(Dbfs(peak), -1.0);
    const double loudness = Dbfs(Rms(w.samples, 0, w.samples.size()));
    EXPECT_GT(loudness, kMusicLoudness - 6.0);
    EXPECT_LT(loudness, kMusicLoudness + 6.0);
  }
}

TEST(SoundLevel, AShotIsOverBeforeTheGunCanFireAgain) {
  // The gun fires at most once every 0.24 s; a shot has fallen 20 dB below
  // its loudest 10 ms well before that, so a burst of six is six pops.
  Wave w = Load("Shot");
  const std::size_t window = static_cast<std::size_t>(w.rate / 100);
  double loudest = 0;
  for (std::size_t at = 0; at + window <= w.samples.size(); at += window)
    loudest = std::max(loudest, Rms(w.samples, at, at + window));
  const std::size_t late = static_cast<std::size_t>(w.rate * 0.12);
  ASSERT_LT(late + window, w.samples.size());
  EXPECT_LT(Dbfs(Rms(w.samples, late, late + window)), Dbfs(loudest) - 20);
}

TEST(SoundLevel, EveryWaveStartsAndEndsInSilence) {
  for (const std::string& name : WaveNames()) {
    SCOPED_TRACE(name);
    Wave w = Load(name);
    ASSERT_GT(w.samples.size(), 100u);
    EXPECT_EQ(w.samples.front(), 0);
    EXPECT_EQ(w.samples.back(), 0);
    // No jump at either end: the first and last few samples stay small.
    for (int i = 0; i < 4; ++i) {
      EXPECT_LT(std::abs(w.samples[i]), 2000) << i;
      EXPECT_LT(std::abs(w.samples[w.samples.size() - 1 - i]), 2000) << i;
    }
  }
}

TEST(SoundLevel, LengthsSuitTheirPlaces) {
  struct Span {
    const char* name;
    double min, max;
  };
  const Span spans[] = {{"Logo", 1.2, 2.0},  {"Start", 0.4, 1.2}, {"Shot", 0.1, 0.24},     {"Ready", 0.1, 0.8},
                        {"Go", 0.1, 0.8},    {"Wav000", 0.02, 0.15}, {"HighScore", 1.2, 2.0}};
  for (const Span& s : spans) {
    SCOPED_TRACE(s.name);
    double seconds = Seconds(Load(s.name));
    EXPECT_GE(seconds, s.min);
    EXPECT_LE(seconds, s.max);
  }
}

TEST(SoundLevel, TheGoSignalIsHigherThanTheReadySignal) {
  EXPECT_GT(CrossingRate(Load("Go")), CrossingRate(Load("Ready")) * 1.2);
}
