/*
 * Sounds here are plain buffers of doubles at kSampleRate, with time given in seconds and turned
 * into sample counts by SamplesFor. The Render functions create a buffer, the envelopes and
 * filters rewrite it in place, and MixInto sums it into a larger one. Levels may pass 1 along the
 * way, since Finish scales the whole sound as the last step.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>

#include "canvas.h"
#include "wave_file.h"

namespace assetgen {
namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kRate = kSampleRate;
}  // namespace

int SamplesFor(double seconds) { return static_cast<int>(std::lround(seconds * kRate)); }

double NoteFrequency(int midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0); }

void MixInto(Samples& dst, const Samples& src, double at, double gain) {
  std::size_t start = static_cast<std::size_t>(SamplesFor(at));
  // dst only grows, so callers cut overhang with resize. A 0.55 s sound mixed in at 0.2 s makes
  // dst at least 0.75 s long.
  if (dst.size() < start + src.size()) dst.resize(start + src.size(), 0.0);
  for (std::size_t i = 0; i < src.size(); ++i) dst[start + i] += src[i] * gain;
}

Samples RenderTone(const Tone& tone, double seconds) {
  Samples out(static_cast<std::size_t>(SamplesFor(seconds)));
  double phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    double t = i / kRate;
    double f = tone.to;
    // Equal times give equal pitch ratios: from 210 to 80 Hz, the halfway point is about 130 Hz,
    // not 145.
    if (tone.glide > 0 && t < tone.glide) f = tone.from * std::pow(tone.to / tone.from, t / tone.glide);
    // The wobble fades in over the first 0.15 s, so a note starts on pitch.
    if (tone.vibrato > 0) f *= std::pow(2.0, tone.vibrato / 12.0 * std::sin(2 * kPi * 5.5 * t) * std::min(1.0, t / 0.15));
    // Phase is summed in cycles because computing it as f * t would jump whenever the pitch moves.
    // Dropping whole cycles leaves every harmonic unchanged, as each is a whole multiple.
    phase += f / kRate;
    phase -= std::floor(phase);
    double v = 0;
    for (std::size_t h = 0; h < tone.partials.size(); ++h) {
      // Harmonics above the Nyquist limit are left out.
      if (f * (h + 1) < kRate / 2 * 0.9) v += tone.partials[h] * std::sin(2 * kPi * phase * (h + 1));
    }
    out[i] = v;
  }
  return out;
}

Samples RenderBell(double frequency, double seconds, double brightness) {
  static const double ratios[] = {1.0, 2.0, 2.76, 4.07, 5.40, 8.93};
  static const double levels[] = {1.0, 0.45, 0.35, 0.18, 0.12, 0.05};
  Samples out(static_cast<std::size_t>(SamplesFor(seconds)), 0.0);
  for (int p = 0; p < 6; ++p) {
    double f = frequency * ratios[p];
    // Partials above 19845 Hz would come near or fold back from half the sample rate. At 4186 Hz
    // the top two ratios are dropped.
    if (f > kRate * 0.45) continue;
    double level = levels[p] * std::pow(brightness, p);
    // Higher partials die sooner: in a 1.6 s bell the time constant falls from 0.72 s for the
    // first to about 0.13 s for the last.
    double life = seconds * 0.45 / (1 + 0.9 * p);
    for (std::size_t i = 0; i < out.size(); ++i) {
      double t = i / kRate;
      out[i] += level * std::exp(-t / life) * std::sin(2 * kPi * f * t);
    }
  }
  // Struck softly: a few milliseconds to full strength, no click.
  Attack(out, 0.004);
  return out;
}

Samples RenderNoise(double seconds, std::uint32_t seed) {
  Random rng(seed);
  Samples out(static_cast<std::size_t>(SamplesFor(seconds)));
  for (double& v : out) v = rng.Unit() * 2 - 1;
  return out;
}

void Attack(Samples& s, double seconds) {
  int n = std::min<int>(SamplesFor(seconds), static_cast<int>(s.size()));
  for (int i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / n;
    s[i] *= 0.5 - 0.5 * std::cos(kPi * t);
  }
}

void Decay(Samples& s, double halfLife, double delay) {
  for (std::size_t i = 0; i < s.size(); ++i) {
    double t = i / kRate - delay;
    // Samples up to the delay keep their level. With a half-life of 0.009 and a delay of 0.002,
    // the level is half at 0.011 s and a quarter at 0.020 s.
    if (t > 0) s[i] *= std::pow(0.5, t / halfLife);
  }
}

void Release(Samples& s, double seconds) {
  int n = std::min<int>(SamplesFor(seconds), static_cast<int>(s.size()));
  for (int i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / (n - 1);  // 0 .. 1 over the last n samples
    s[s.size() - n + i] *= 0.5 + 0.5 * std::cos(kPi * t);
  }
}

// Points must be in rising time order; samples before the first are silenced too. Between (0, 0)
// and (0.3, 0.25), the level at 0.15 s is 0.125.
void Shape(Samples& s, const std::vector<std::pair<double, double>>& points) {
  for (std::size_t i = 0; i < s.size(); ++i) {
    double t = i / kRate, level = 0;
    for (std::size_t k = 0; k + 1 < points.size(); ++k) {
      auto [t0, l0] = points[k];
      auto [t1, l1] = points[k + 1];
      if (t >= t0 && t < t1) {
        level = l0 + (l1 - l0) * (t - t0) / (t1 - t0);
        break;
      }
    }
    s[i] *= level;
  }
}

void LowPass(Samples& s, double cutoff) {
  double a = 1 - std::exp(-2 * kPi * cutoff / kRate);
  double y = 0;
  // y carries the filtered value from sample to sample, moving a fraction a of the way towards
  // each input.
  for (double& v : s) v = y += a * (v - y);
}

void HighPass(Samples& s, double cutoff) {
  double a = std::exp(-2 * kPi * cutoff / kRate);
  double prevIn = 0, prevOut = 0;
  for (double& v : s) {
    // Only changes in the input feed the output, so a constant offset dies away by the factor a
    // per sample.
    double out = a * (prevOut + v - prevIn);
    prevIn = v;
    v = prevOut = out;
  }
}

void BandPass(Samples& s, double centre, double q) {
  // Biquad band-pass (constant peak gain).
  double w = 2 * kPi * centre / kRate, alpha = std::sin(w) / (2 * q);
  // The b1 coefficient of this filter is zero, so the sum below has no x1 term.
  double b0 = alpha, b2 = -alpha, a0 = 1 + alpha, a1 = -2 * std::cos(w), a2 = 1 - alpha;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  for (double& v : s) {
    double y = (b0 * v + b2 * x2 - a1 * y1 - a2 * y2) / a0;
    x2 = x1;
    x1 = v;
    y2 = y1;
    y1 = y;
    v = y;
  }
}

// The order matters: the fades come after the offset is removed, and peak and energy are measured
// after the fades, so the gain fits the final shape.
void Finish(Samples& s, double loudness) {
  if (s.empty()) return;
  double mean = 0;
  for (double v : s) mean += v;
  mean /= s.size();
  for (double& v : s) v -= mean;
  // Silence at both ends: a 1 ms rise and a 10 ms fall.
  Attack(s, 0.001);
  Release(s, 0.010);
  s.front() = 0;
  s.back() = 0;
  double peak = 0, energy = 0;
  for (double v : s) {
    peak = std::max(peak, std::abs(v));
    energy += v * v;
  }
  // A silent sound stays as it is, which also avoids dividing by zero below.
  if (peak <= 0) return;
  const double rms = std::sqrt(energy / s.size());
  // At -20 dBFS the target RMS is 0.1. With RMS 0.05 and peak 1, loudness asks for a gain of 2,
  // but the peak limit holds it to about 0.84.
  const double gain = std::min(std::pow(10.0, loudness / 20) / rms, kPeakLimit / peak);
  for (double& v : s) v *= gain;
}

}  // namespace assetgen
