// A small kit for synthesising the sound effects: oscillators, envelopes,
// noise, simple filters, and the finishing step that sets each effect's
// loudness against the music with clean, click-free ends.
#pragma once

#include <cstdint>
#include <vector>

namespace assetgen {

using Samples = std::vector<double>;

// No effect peaks above this (-1.5 dBFS), whatever loudness it asks for.
constexpr double kPeakLimit = 0.8413951416451951;

int SamplesFor(double seconds);
double NoteFrequency(int midiNote);

// Adds src into dst starting at `at` seconds, scaled by gain; dst grows as needed.
void MixInto(Samples& dst, const Samples& src, double at, double gain);

// A tone built from harmonics: partials[i] is the level of harmonic i + 1.
// The pitch may glide exponentially from `from` to `to` over the first
// `glide` seconds, and wobble by `vibrato` semitones at 5.5 Hz.
struct Tone {
  double from = 440, to = 440, glide = 0;
  double vibrato = 0;
  std::vector<double> partials{1.0};
};
Samples RenderTone(const Tone& tone, double seconds);

// A struck bell: inharmonic partials that die away at their own rates,
// with a soft 4 ms onset.
Samples RenderBell(double frequency, double seconds, double brightness);

// White noise from a fixed seed.
Samples RenderNoise(double seconds, std::uint32_t seed);

// Envelopes, applied in place.
void Attack(Samples& s, double seconds);                  // rises from 0
void Decay(Samples& s, double halfLife, double delay);    // exponential fall after delay
void Release(Samples& s, double seconds);                 // falls to exactly 0 at the end
// Envelope by points (time, level), linear between them, 0 after the last.
void Shape(Samples& s, const std::vector<std::pair<double, double>>& points);

// Filters, in place.
void LowPass(Samples& s, double cutoff);
void HighPass(Samples& s, double cutoff);
void BandPass(Samples& s, double centre, double q);

// Removes any offset, makes both ends start and stop at silence, and sets
// the loudness (the RMS level of the whole sound, in dBFS) to `loudness`,
// or lower where that would take the peak above kPeakLimit.
void Finish(Samples& s, double loudness);

}  // namespace assetgen
