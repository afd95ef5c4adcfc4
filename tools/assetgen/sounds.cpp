#include "sounds.h"

#include <algorithm>
#include <cmath>

#include "wave_file.h"

namespace assetgen {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Loudness of the effects (RMS of the whole sound, dBFS). The music plays at
// about -23 dBFS on both of its paths; the effects sit a little above it,
// so they are heard over it without jumping out of it.
constexpr double kCueLevel = -21;     // the round's signals and the tally tick
constexpr double kShotLevel = -20;    // the shot: short, so its peak sets the limit
constexpr double kJingleLevel = -20;  // the logo chime, the start jingle
constexpr double kFanfareLevel = -19; // the new high score: the one reward

// Notes by MIDI number.
constexpr int C5 = 72, E5 = 76, G5 = 79, A5 = 81;
constexpr int C6 = 84, D6 = 86, E6 = 88, G6 = 91, C7 = 96;

// A rounded square-ish timbre: odd harmonics falling off quickly.
const std::vector<double> kHollow = {1.0, 0.0, 0.30, 0.0, 0.12, 0.0, 0.05};
// A brass-like timbre: all harmonics, strong low ones.
const std::vector<double> kBrass = {1.0, 0.75, 0.55, 0.40, 0.28, 0.18, 0.11, 0.07, 0.04};

Samples Note(int note, double seconds, const std::vector<double>& partials, double vibrato = 0) {
  Tone t;
  t.from = t.to = NoteFrequency(note);
  t.partials = partials;
  t.vibrato = vibrato;
  return RenderTone(t, seconds);
}

}  // namespace

Samples MakeLogoChime() {
  // Three bells in a slow rising arpeggio, G - D - G, over a faint low hum.
  Samples out(static_cast<std::size_t>(SamplesFor(1.6)), 0.0);
  MixInto(out, RenderBell(NoteFrequency(G5), 1.6, 0.55), 0.00, 0.8);
  MixInto(out, RenderBell(NoteFrequency(D6), 1.48, 0.50), 0.12, 0.6);
  MixInto(out, RenderBell(NoteFrequency(G6), 1.36, 0.45), 0.24, 0.5);
  Samples hum = Note(G5 - 24, 1.6, {1.0, 0.2});
  Shape(hum, {{0, 0}, {0.3, 0.25}, {1.0, 0.12}, {1.6, 0}});
  MixInto(out, hum, 0, 1.0);
  out.resize(static_cast<std::size_t>(SamplesFor(1.6)));
  Attack(out, 0.006);
  Release(out, 0.25);
  Finish(out, kJingleLevel);
  return out;
}

Samples MakeStartJingle() {
  // C - E - G - C', quick and bright, the last note ringing with a bell on top.
  const int notes[] = {C6, E6, G6, C7};
  Samples out;
  for (int i = 0; i < 4; ++i) {
    double length = i < 3 ? 0.11 : 0.55;
    Samples n = Note(notes[i], length, kHollow, i == 3 ? 0.12 : 0);
    Attack(n, 0.004);
    Decay(n, i < 3 ? 0.05 : 0.16, 0.02);
    Release(n, i < 3 ? 0.02 : 0.1);
    MixInto(out, n, i * 0.07, i < 3 ? 0.7 : 0.8);
    Samples bell = RenderBell(NoteFrequency(notes[i] + 12), length, 0.4);
    Release(bell, 0.03);
    MixInto(out, bell, i * 0.07, 0.25);
  }
  Release(out, 0.08);
  Finish(out, kJingleLevel);
  return out;
}

Samples MakeShot() {
  // A gallery rifle's pop: a hard crack, the short boom of the charge in
  // the barrel, and the booth's boards answering for a moment. Nearly all
  // of it is over in 80 ms, so six shots fired as fast as the gun allows
  // (one each quarter second) stay six.
  const double length = 0.2;
  Samples out(static_cast<std::size_t>(SamplesFor(length)), 0.0);
  // The crack: a millisecond-sharp edge of bright noise.
  Samples crack = RenderNoise(0.012, 0x51);
  HighPass(crack, 2500);
  Decay(crack, 0.0015, 0.0005);
  MixInto(out, crack, 0, 1.4);
  // The report: mid noise with a fast fall.
  Samples report = RenderNoise(0.09, 0x52);
  BandPass(report, 1400, 0.7);
  Attack(report, 0.0008);
  Decay(report, 0.009, 0.002);
  MixInto(out, report, 0, 2.2);
  // The body: a low thump dropping in pitch.
  Tone thump;
  thump.from = 210;
  thump.to = 80;
  thump.glide = 0.035;
  thump.partials = {1.0, 0.3};
  Samples low = RenderTone(thump, 0.1);
  Attack(low, 0.0015);
  Decay(low, 0.014, 0.004);
  MixInto(out, low, 0, 0.9);
  // The booth: a short, dark answer from the back wall.
  Samples tail = RenderNoise(length - 0.012, 0x53);
  BandPass(tail, 650, 1.2);
  Shape(tail, {{0, 0}, {0.006, 0.6}, {0.03, 0.25}, {0.08, 0.06}, {length - 0.012, 0}});
  MixInto(out, tail, 0.012, 1.0);
  out.resize(static_cast<std::size_t>(SamplesFor(length)));
  Release(out, 0.05);
  Finish(out, kShotLevel);
  return out;
}

namespace {

// A fairground hand bell struck once: the bell's own inharmonic partials,
// a bright strike and a hum that rings on.
Samples HandBell(int note, double seconds, double strength) {
  Samples s = RenderBell(NoteFrequency(note), seconds, 0.55);
  Samples hum = RenderBell(NoteFrequency(note - 12), seconds, 0.2);
  MixInto(s, hum, 0, 0.35);
  Samples strike = RenderNoise(0.01, 0x61 + note);
  BandPass(strike, NoteFrequency(note) * 3, 2.0);
  Decay(strike, 0.002, 0);
  MixInto(s, strike, 0, 0.5);
  s.resize(static_cast<std::size_t>(SamplesFor(seconds)));
  Release(s, 0.12);
  for (double& v : s) v *= strength;
  return s;
}

}  // namespace

Samples MakeReadySignal() {
  // Ding-ding: the barker's bell, rung twice, as the targets come to rest.
  Samples out;
  MixInto(out, HandBell(A5, 0.6, 1.0), 0.0, 1.0);
  MixInto(out, HandBell(A5, 0.55, 0.85), 0.2, 1.0);
  out.resize(static_cast<std::size_t>(SamplesFor(0.75)));
  Release(out, 0.2);
  Finish(out, kCueLevel);
  return out;
}

Samples MakeGoSignal() {
  // The barker's whistle as the gun comes up: a pea whistle's bright note,
  // warbling as the pea rattles, scooping up into a short blast.
  const double length = 0.45;
  Samples out(static_cast<std::size_t>(SamplesFor(length)), 0.0);
  const double pitch = 2350, rattle = 31;  // Hz
  double phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double scoop = 1 - 0.12 * std::exp(-t / 0.025);
    const double warble = 1 + 0.035 * std::sin(2 * kPi * rattle * t) * std::min(1.0, t / 0.06);
    phase += pitch * scoop * warble / kSampleRate;
    phase -= std::floor(phase);
    const double flutter = 0.8 + 0.2 * std::sin(2 * kPi * rattle * t + 1.0);
    out[i] = flutter * (std::sin(2 * kPi * phase) + 0.12 * std::sin(4 * kPi * phase));
  }
  // The breath through it.
  Samples breath = RenderNoise(length, 0x62);
  BandPass(breath, pitch, 3.0);
  MixInto(out, breath, 0, 0.6);
  out.resize(static_cast<std::size_t>(SamplesFor(length)));
  Attack(out, 0.012);
  Shape(out, {{0, 1.0}, {0.08, 1.0}, {0.3, 0.85}, {0.37, 0.6}, {length, 0.0}});
  Finish(out, kCueLevel - 2);  // a whistle this high sounds louder than its level
  return out;
}

Samples MakeTallyTick() {
  // A wood-block tick: two high partials and a click, gone in a few ms.
  Samples out(static_cast<std::size_t>(SamplesFor(0.08)), 0.0);
  Tone block;
  block.from = block.to = 1850;
  block.partials = {1.0, 0.0, 0.0};
  Samples a = RenderTone(block, 0.08);
  Decay(a, 0.009, 0.0);
  MixInto(out, a, 0, 1.0);
  block.from = block.to = 2950;
  Samples b = RenderTone(block, 0.08);
  Decay(b, 0.005, 0.0);
  MixInto(out, b, 0, 0.5);
  Samples click = RenderNoise(0.01, 0x71);
  HighPass(click, 3000);
  Decay(click, 0.0012, 0.0);
  MixInto(out, click, 0, 0.4);
  out.resize(static_cast<std::size_t>(SamplesFor(0.08)));
  Finish(out, kCueLevel);
  return out;
}

Samples MakeHighScoreFanfare() {
  // Ta-ta-ta-taaa: three quick G's and a long C, then the chord swells under it.
  Samples out;
  auto brassNote = [](int note, double seconds, double vibrato) {
    Samples n = Note(note, seconds, kBrass, vibrato);
    Attack(n, 0.015);
    LowPass(n, 5000);
    Release(n, std::min(0.06, seconds * 0.4));
    return n;
  };
  for (int i = 0; i < 3; ++i) MixInto(out, brassNote(G5, 0.11, 0), i * 0.13, 0.8);
  Samples top = brassNote(C6, 1.05, 0.15);
  Shape(top, {{0, 1.0}, {0.6, 0.85}, {1.05, 0.0}});
  MixInto(out, top, 0.39, 0.85);
  for (int note : {C5, E5, G5}) {
    Samples chord = brassNote(note, 0.95, 0.05);
    Shape(chord, {{0, 0.0}, {0.12, 0.6}, {0.55, 0.5}, {0.95, 0.0}});
    MixInto(out, chord, 0.45, 0.45);
  }
  // A shimmer of cymbal as the long note lands.
  Samples shimmer = RenderNoise(0.9, 0x91);
  HighPass(shimmer, 6000);
  Shape(shimmer, {{0, 0}, {0.01, 0.12}, {0.6, 0}});
  MixInto(out, shimmer, 0.39, 1.0);
  Finish(out, kFanfareLevel);
  return out;
}

}  // namespace assetgen
