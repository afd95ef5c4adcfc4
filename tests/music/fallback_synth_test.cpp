// The built-in synthesizer: it sounds, follows velocity, volume, pan and the
// pedal, fades notes out, plays drums on channel 10 and is deterministic.
#include "sound/music/fallback_synth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using sound::FallbackSynth;

namespace {

// Sends raw MIDI messages to a FallbackSynth and judges it by the sound it renders or the voices
// it still has active. The high half of a status byte is the command and the low half the channel
// counted from 0, so 0x99 is a note on for channel 10. Render turns a stretch of frames into one
// Level per call and can also append the samples for tests that compare waveforms or spectra.
// Tests often render a stretch and ignore its level, to let a note rise, fade or end before the
// check.
struct Level {
  double left = 0, right = 0;
};

// Root mean square of each side over `frames` rendered frames.
Level Render(FallbackSynth& synth, int frames, std::vector<std::int16_t>* keep = nullptr) {
  // Samples are interleaved left then right, two per frame.
  std::vector<std::int16_t> buffer(2 * frames);
  synth.Render(buffer.data(), frames);
  Level level;
  for (int i = 0; i < frames; ++i) {
    // Summed as double: -32768 squared is 1073741824, and two of those already overflow a 32-bit
    // int.
    level.left += double(buffer[2 * i]) * buffer[2 * i];
    level.right += double(buffer[2 * i + 1]) * buffer[2 * i + 1];
  }
  level.left = std::sqrt(level.left / frames);
  level.right = std::sqrt(level.right / frames);
  if (keep) keep->insert(keep->end(), buffer.begin(), buffer.end());
  return level;
}

constexpr int kTenthSecond = FallbackSynth::kSampleRate / 10;

TEST(FallbackSynth, SilentUntilANoteAndSilentAgainAfterItsRelease) {
  FallbackSynth synth;
  EXPECT_EQ(Render(synth, kTenthSecond).left, 0.0);
  synth.Message(0xC0, 48, 0);  // strings: slow attack, held
  synth.Message(0x90, 60, 100);
  // Not measured: this tenth of a second lets the slow attack rise before the next one is judged.
  Render(synth, kTenthSecond);
  EXPECT_GT(Render(synth, kTenthSecond).left, 300.0);
  synth.Message(0x80, 60, 0);
  // Two seconds for the release to finish. The voice must then be given up, not merely be too
  // quiet to hear.
  Render(synth, 20 * kTenthSecond);
  EXPECT_EQ(synth.ActiveVoices(), 0);
  EXPECT_EQ(Render(synth, kTenthSecond).left, 0.0);
}

TEST(FallbackSynth, NoteOnWithVelocityZeroIsANoteOff) {
  FallbackSynth synth;
  synth.Message(0x90, 60, 100);
  synth.Message(0x90, 60, 0);
  Render(synth, 20 * kTenthSecond);
  EXPECT_EQ(synth.ActiveVoices(), 0);
}

TEST(FallbackSynth, VelocityAndChannelVolumeScaleTheLevel) {
  // Each measurement gets a fresh synth, so no voice or controller value carries over from the one
  // before.
  auto level = [](int velocity, int volume) {
    FallbackSynth synth;
    synth.Message(0xC0, 16, 0);  // organ: steady level
    synth.Message(0xB0, 7, volume);
    synth.Message(0x90, 60, velocity);
    Render(synth, kTenthSecond);
    return Render(synth, kTenthSecond).left;
  };
  // Twice the velocity must give more than twice the level, so the response is steeper than
  // linear; the same goes for channel volume.
  EXPECT_GT(level(120, 100), 2.0 * level(60, 100));
  EXPECT_GT(level(100, 120), 2.0 * level(100, 60));
  EXPECT_EQ(level(100, 0), 0.0);
}

TEST(FallbackSynth, PanMovesTheSound) {
  FallbackSynth synth;
  synth.Message(0xB0, 10, 0);  // hard left
  synth.Message(0x90, 60, 100);
  Level l = Render(synth, kTenthSecond);
  EXPECT_GT(l.left, 100.0);
  EXPECT_LT(l.right, l.left / 100);
}

TEST(FallbackSynth, SustainPedalHoldsNotesUntilItIsLifted) {
  FallbackSynth synth;
  // The organ keeps a steady level, so a voice still active a second later is held by the pedal
  // and not just slow to decay.
  synth.Message(0xC0, 16, 0);
  synth.Message(0xB0, 64, 127);
  synth.Message(0x90, 60, 100);
  // The note off comes while the pedal is down, so it must be put off until controller 64 drops to
  // 0.
  synth.Message(0x80, 60, 0);
  Render(synth, 10 * kTenthSecond);
  EXPECT_EQ(synth.ActiveVoices(), 1);
  synth.Message(0xB0, 64, 0);
  Render(synth, 10 * kTenthSecond);
  EXPECT_EQ(synth.ActiveVoices(), 0);
}

TEST(FallbackSynth, DrumChannelSoundsAndDiesAwayWithoutANoteOff) {
  // In General MIDI: bass drum, snare, closed hi-hat, crash, low floor tom and high wood block.
  for (int note : {36, 38, 42, 49, 41, 76}) {
    FallbackSynth synth;
    synth.Message(0x99, note, 110);
    EXPECT_GT(Render(synth, kTenthSecond / 2).left, 100.0) << note;
    Render(synth, 40 * kTenthSecond);
    EXPECT_EQ(synth.ActiveVoices(), 0) << note;
  }
}

TEST(FallbackSynth, TheCrashCymbalRingsBelowTheHiss) {
  // The crash (which opens the gallery's tune every time it loops) is
  // noise, but a cymbal's: most of its energy lies between a few and about
  // twelve kilohertz, little above (white noise puts close to half there).
  for (int note : {49, 57}) {
    FallbackSynth synth;
    synth.Message(0x99, note, 110);
    std::vector<std::int16_t> out;
    Render(synth, 2048, &out);
    constexpr int n = 2048;
    double low = 0, high = 0;
    // A plain Fourier transform of the left side, about two million steps for 2048 frames. Bin k
    // stands for k * kSampleRate / n hertz; bin 0, the constant offset, is left out.
    for (int k = 1; k < n / 2; ++k) {
      double re = 0, im = 0;
      for (int i = 0; i < n; ++i) {
        double a = 2 * 3.14159265358979323846 * k * i / n;
        re += out[2 * i] * std::cos(a);
        im -= out[2 * i] * std::sin(a);
      }
      (double(k) * FallbackSynth::kSampleRate / n > 12000 ? high : low) += re * re + im * im;
    }
    EXPECT_LT(high / (low + high), 0.2) << note;
  }
}

TEST(FallbackSynth, FamiliesSoundDifferent) {
  auto wave = [](int program) {
    FallbackSynth synth;
    synth.Message(0xC0, program, 0);
    synth.Message(0x90, 57, 100);
    std::vector<std::int16_t> out;
    Render(synth, kTenthSecond, &out);
    return out;
  };
  // General MIDI groups programs by eight: 0 / 8 is family 0, 16 / 8 family 2, and 80 and 81 both
  // fall in family 10.
  EXPECT_NE(wave(0), wave(16));
  EXPECT_NE(wave(16), wave(80));
  EXPECT_EQ(wave(80), wave(81));  // one waveform per family
}

TEST(FallbackSynth, KeepsToItsVoicesAndIsDeterministic) {
  auto play = [] {
    FallbackSynth synth;
    std::vector<std::int16_t> out;
    // 48 notes are started on four channels with no note off, to push against the voice limit.
    for (int n = 0; n < 24; ++n) {
      synth.Message(0x90 | (n % 3), 40 + n, 90);
      synth.Message(0x99, 35 + n, 90);
      Render(synth, 100, &out);
    }
    EXPECT_LE(synth.ActiveVoices(), FallbackSynth::kVoices);
    // The second data byte is the high one: 0x7F * 128 = 16256, close to the top of 16383, with
    // 8192 as the centre.
    synth.Message(0xE0, 0, 0x7F);  // bend up
    Render(synth, kTenthSecond, &out);
    return out;
  };
  EXPECT_EQ(play(), play());
}

TEST(FallbackSynth, ResetAndAllSoundOffSilence) {
  FallbackSynth synth;
  synth.Message(0x90, 60, 100);
  // Controller 120 is All Sound Off. No frame is rendered before the check, so the voices must go
  // at once and not fade.
  synth.Message(0xB0, 120, 0);
  EXPECT_EQ(synth.ActiveVoices(), 0);
  synth.Message(0x90, 60, 100);
  synth.Reset();
  EXPECT_EQ(Render(synth, 100).left, 0.0);
}

}  // namespace
