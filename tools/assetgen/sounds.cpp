#include "sounds.h"

#include <cmath>

namespace assetgen {
namespace {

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
  Finish(out);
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
  Finish(out);
  return out;
}

Samples MakeShot() {
  const double length = 0.32;
  Samples out(static_cast<std::size_t>(SamplesFor(length)), 0.0);
  // The crack: a very short burst of bright noise.
  Samples crack = RenderNoise(0.03, 0x51);
  HighPass(crack, 1800);
  Decay(crack, 0.004, 0.0);
  MixInto(out, crack, 0, 1.0);
  // The body: darker noise that dies away quickly.
  Samples body = RenderNoise(0.12, 0x52);
  LowPass(body, 2600);
  Decay(body, 0.018, 0.002);
  MixInto(out, body, 0, 0.9);
  // The thump: a falling low tone.
  Tone thump;
  thump.from = 170;
  thump.to = 55;
  thump.glide = 0.06;
  Samples low = RenderTone(thump, 0.12);
  Attack(low, 0.002);
  Decay(low, 0.025, 0.0);
  MixInto(out, low, 0, 0.8);
  // The tail: the crack echoing off the back of the booth.
  Samples tail = RenderNoise(length - 0.02, 0x53);
  BandPass(tail, 900, 0.8);
  Shape(tail, {{0, 0}, {0.02, 0.5}, {0.08, 0.3}, {0.18, 0.1}, {length - 0.02, 0}});
  MixInto(out, tail, 0.02, 1.0);
  out.resize(static_cast<std::size_t>(SamplesFor(length)));
  Finish(out);
  return out;
}

namespace {

// A signal tone: a clean beep with a soft bell edge.
Samples Signal(int note, double seconds, double glideFrom) {
  Tone t;
  t.from = NoteFrequency(note) * glideFrom;
  t.to = NoteFrequency(note);
  t.glide = glideFrom != 1.0 ? 0.04 : 0;
  t.partials = {1.0, 0.25, 0.12, 0.05};
  Samples s = RenderTone(t, seconds);
  Attack(s, 0.006);
  Decay(s, seconds * 0.45, seconds * 0.3);
  Samples bell = RenderBell(NoteFrequency(note + 12), seconds, 0.3);
  MixInto(s, bell, 0, 0.3);
  s.resize(static_cast<std::size_t>(SamplesFor(seconds)));
  Release(s, 0.05);
  return s;
}

}  // namespace

Samples MakeReadySignal() {
  // Two short beeps on A.
  Samples out;
  MixInto(out, Signal(A5, 0.13, 1.0), 0.0, 1.0);
  MixInto(out, Signal(A5, 0.20, 1.0), 0.17, 1.0);
  Finish(out);
  return out;
}

Samples MakeGoSignal() {
  // One long beep on the E above, a fifth higher, swooping up into the note
  // with its octave on top.
  Samples out = Signal(E6, 0.42, 0.94);
  MixInto(out, Signal(E6 + 12, 0.42, 0.94), 0.0, 0.35);
  Finish(out);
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
  Finish(out);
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
  Finish(out);
  return out;
}

}  // namespace assetgen
