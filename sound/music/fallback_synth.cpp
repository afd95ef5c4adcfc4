#include "sound/music/fallback_synth.h"

#include <algorithm>
#include <cmath>

namespace sound {

namespace {

constexpr int kTableBits = 10;
constexpr int kTableSize = 1 << kTableBits;
constexpr int kFamilies = 16;
constexpr int kBands = 11;  // one waveform per octave of notes, so high notes lose the harmonics that would alias
constexpr int kMaxHarmonics = 32;
constexpr float kSilent = 1.0e-4f;
constexpr float kMasterGain = 0.66f;
constexpr float kSecondRank = 0.4f;   // the second rank's level against the first
constexpr double kTremoloHz = 6.2;
constexpr float kSplash = 1.5f;       // a cymbal's splash on top of its ring, at the strike
constexpr double kPi = 3.14159265358979323846;

// One General MIDI instrument family (programs 8k .. 8k+7): the harmonics
// of its waveform, its envelope and its loudness against the others.
struct Family {
  double (*harmonic)(int h);  // amplitude of harmonic h (1 = fundamental)
  float attack;               // seconds to full level
  float decay;                // seconds for the decay to fall 60 dB toward the sustain level
  float sustain;              // 0 for sounds that die away while held
  float release;              // seconds to fall 60 dB after the note-off
  float level;
  // A second rank of pipes or reeds tuned this many cents sharp of the
  // first, beating against it as an organ's or an accordion's ranks do
  // (0: one rank).
  float chorus = 0.0f;
  // Depth of the tremulant, a slow swell of the level (0: none).
  float tremolo = 0.0f;
};

double Saw(int h) { return 1.0 / h; }
double Square(int h) { return (h & 1) ? 1.0 / h : 0.0; }

const Family kFamilyTable[kFamilies] = {
    {[](int h) { return h <= 16 ? 1.0 / std::pow(h, 1.5) : 0.0; }, 0.002f, 3.0f, 0.0f, 0.5f, 0.9f},  // piano
    {[](int h) { return h == 1 ? 1.0 : h == 4 ? 0.35 : h == 7 ? 0.12 : 0.0; }, 0.001f, 1.8f, 0.0f, 0.6f, 0.7f},  // chromatic percussion
    {[](int h) {
       switch (h) {
         case 1: return 1.0;
         case 2: return 0.7;
         case 3: return 0.5;
         case 4: return 0.35;
         case 6: return 0.25;
         case 8: return 0.25;
         default: return 0.0;
       }
     },
     0.008f, 0.1f, 1.0f, 0.12f, 0.55f, 9.0f, 0.10f},  // organ
    {[](int h) { return 1.0 / std::pow(h, 1.3); }, 0.002f, 2.2f, 0.0f, 0.35f, 0.8f},                // guitar
    {[](int h) { return h <= 8 ? 1.0 / (double(h) * h) : 0.0; }, 0.004f, 1.5f, 0.35f, 0.15f, 0.9f},  // bass
    {Saw, 0.12f, 0.6f, 0.85f, 0.6f, 0.55f},                                                           // strings
    {[](int h) { return 1.0 / std::pow(h, 1.2); }, 0.15f, 0.6f, 0.85f, 0.8f, 0.55f},                 // ensemble
    // Brass as an organ's trumpet pipes speak it: bright in the low
    // harmonics, falling away above the eighth instead of buzzing on.
    {[](int h) { return h <= 4 ? 1.0 / std::sqrt(double(h)) : h <= 14 ? 8.0 / (double(h) * h) : 0.0; },
     0.03f, 0.4f, 0.8f, 0.2f, 0.5f, 4.0f, 0.06f},  // brass
    {[](int h) { return (h & 1) ? 1.0 / h : 0.3 / h; }, 0.03f, 0.4f, 0.8f, 0.15f, 0.55f},            // reed
    // Flue pipes: a round fundamental with a little octave and twelfth, two
    // ranks a few cents apart under the tremulant, as a band organ's flutes.
    {[](int h) { return h == 1 ? 1.0 : h == 2 ? 0.28 : h == 3 ? 0.12 : h == 4 ? 0.05 : 0.0; }, 0.03f, 0.4f, 0.9f, 0.12f, 0.7f,
     5.0f, 0.14f},  // pipe
    {Square, 0.005f, 0.4f, 0.8f, 0.15f, 0.45f},                                                       // synth lead
    {[](int h) { return 1.0 / std::pow(h, 1.4); }, 0.35f, 1.0f, 0.8f, 1.2f, 0.5f},                   // synth pad
    {[](int h) { return (h & 1) ? ((h & 2) ? -1.0 : 1.0) / (double(h) * h) : 0.0; }, 0.1f, 1.0f, 0.6f, 1.0f, 0.6f},  // synth effects
    {[](int h) { return std::sin(kPi * h / 4) / h; }, 0.002f, 1.5f, 0.0f, 0.3f, 0.7f},               // ethnic
    {[](int h) { return h == 1 ? 1.0 : h == 2 ? 0.4 : h == 3 ? 0.1 : 0.0; }, 0.001f, 0.8f, 0.0f, 0.25f, 0.8f},  // percussive
    {[](int h) { return h <= 24 ? 1.0 / std::pow(h, 0.7) : 0.0; }, 0.05f, 1.0f, 0.6f, 0.6f, 0.5f},   // sound effects
};

// A sound of the drum channel: a tone that may fall in pitch, mixed with
// noise, dying away on its own.
struct Drum {
  float toneHz;     // 0: the note's own pitch
  float toneEndHz;  // where the fall of the tone stops
  float sweepTime;  // seconds the fall takes
  float toneMix;    // 1 all tone, 0 all noise
  float decay;      // seconds to fall 60 dB
  bool bright;      // noise through a high-pass filter
  float level;
  // The bright drums' noise is also rounded off at the top (two one-pole
  // low-pass stages with this coefficient; 1 leaves it whole), so it hisses
  // no higher than a real cymbal or hat rings.
  float lowPass = 1.0f;
  // Cymbals: a share of metallic clang (square waves at unrelated pitches)
  // in the noise, and a splash that dies away faster than the ring.
  float metal = 0.0f;
  float splash = 0.0f;  // seconds for the splash to fall 60 dB (0: none)
};

const Drum kKick = {150, 45, 0.06f, 1.0f, 0.45f, false, 1.0f};
const Drum kSideStick = {800, 800, 0, 0.5f, 0.05f, true, 0.6f};
const Drum kSnare = {190, 160, 0.05f, 0.35f, 0.22f, false, 0.8f, 0.6f};
const Drum kClap = {0, 0, 0, 0.0f, 0.14f, true, 0.7f, 0.8f};
const Drum kClosedHat = {0, 0, 0, 0.0f, 0.06f, true, 0.5f, 0.7f, 0.3f};
const Drum kOpenHat = {0, 0, 0, 0.0f, 0.4f, true, 0.45f, 0.65f, 0.3f};
const Drum kCrash = {0, 0, 0, 0.0f, 1.3f, true, 2.4f, 0.45f, 0.35f, 0.15f};
const Drum kRide = {3000, 3000, 0, 0.15f, 0.9f, true, 0.35f, 0.7f, 0.4f};
const Drum kBell = {2200, 2200, 0, 0.6f, 0.7f, true, 0.45f, 0.75f};
const Drum kTambourine = {0, 0, 0, 0.0f, 0.16f, true, 0.45f, 0.85f};
const Drum kCowbell = {560, 560, 0, 0.9f, 0.22f, false, 0.5f};
const Drum kShortTone = {0, 0, 0, 0.7f, 0.12f, false, 0.5f};

const Drum& DrumFor(int note) {
  switch (note) {
    case 35:
    case 36:
      return kKick;
    case 37:
      return kSideStick;
    case 38:
    case 40:
      return kSnare;
    case 39:
      return kClap;
    case 42:
    case 44:
      return kClosedHat;
    case 46:
      return kOpenHat;
    case 49:
    case 52:
    case 55:
    case 57:
      return kCrash;
    case 51:
    case 59:
      return kRide;
    case 53:
      return kBell;
    case 54:
      return kTambourine;
    case 56:
      return kCowbell;
    default:
      return kShortTone;
  }
}

bool IsTom(int note) { return note == 41 || note == 43 || note == 45 || note == 47 || note == 48 || note == 50; }

double NoteHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

std::uint32_t StepFor(double hz) {
  double step = hz / FallbackSynth::kSampleRate * 4294967296.0;
  return step >= 4294967295.0 ? 4294967295u : std::uint32_t(step);
}

std::uint32_t Bent(std::uint32_t step, float bend) {
  double bent = double(step) * bend;
  return bent >= 4294967295.0 ? 4294967295u : std::uint32_t(bent);
}

// Per-sample factor that makes a level fall 60 dB in `seconds`.
float FallFactor(float seconds) {
  if (seconds <= 0) return 0.0f;
  return float(std::exp(-6.907755278982137 / (double(seconds) * FallbackSynth::kSampleRate)));
}

struct Tables {
  float wave[kFamilies][kBands][kTableSize + 1];
  float sine[kTableSize + 1];
  float panLeft[128];
  float panRight[128];
  std::uint32_t noteStep[128];
  std::uint32_t metalStep[6];
  std::uint32_t tremoloStep;

  Tables() {
    const double clang[6] = {205.3, 304.4, 369.6, 522.7, 540.0, 800.0};
    for (int k = 0; k < 6; ++k) metalStep[k] = StepFor(clang[k] * 2.0);
    tremoloStep = StepFor(kTremoloHz);
    for (int i = 0; i <= kTableSize; ++i) sine[i] = float(std::sin(2.0 * kPi * i / kTableSize));
    for (int p = 0; p < 128; ++p) {
      double angle = (p == 127 ? 1.0 : p / 126.0) * kPi / 2;
      panLeft[p] = float(std::cos(angle));
      panRight[p] = float(std::sin(angle));
    }
    panLeft[64] = panRight[64] = float(std::sqrt(0.5));
    for (int n = 0; n < 128; ++n) noteStep[n] = StepFor(NoteHz(n));
    for (int f = 0; f < kFamilies; ++f) {
      for (int b = 0; b < kBands; ++b) {
        double top = NoteHz(std::min(127, b * 12 + 11) + 2);
        int harmonics = std::clamp(int(20000.0 / top), 1, kMaxHarmonics);
        double sum[kTableSize] = {};
        for (int h = 1; h <= harmonics; ++h) {
          double a = kFamilyTable[f].harmonic(h);
          if (a == 0) continue;
          for (int i = 0; i < kTableSize; ++i) sum[i] += a * sine[(std::size_t(i) * h) & (kTableSize - 1)];
        }
        double peak = 0;
        for (double s : sum) peak = std::max(peak, std::fabs(s));
        if (peak == 0) peak = 1;
        for (int i = 0; i < kTableSize; ++i) wave[f][b][i] = float(sum[i] / peak);
        wave[f][b][kTableSize] = wave[f][b][0];
      }
    }
  }
};

const Tables& SharedTables() {
  static const Tables* tables = new Tables();
  return *tables;
}

// Linear interpolation in a table of kTableSize + 1 entries, by a 32-bit phase.
inline float Lookup(const float* table, std::uint32_t phase) {
  std::uint32_t index = phase >> (32 - kTableBits);
  float frac = float(phase & ((1u << (32 - kTableBits)) - 1)) * (1.0f / float(1u << (32 - kTableBits)));
  return table[index] + (table[index + 1] - table[index]) * frac;
}

}  // namespace

FallbackSynth::FallbackSynth() {
  SharedTables();
  Reset();
}

void FallbackSynth::Reset() {
  for (Channel& c : channels_) c = Channel{};
  for (Voice& v : voices_) v = Voice{};
  ages_ = 0;
}

void FallbackSynth::ReleaseAll() {
  for (Channel& c : channels_) c.sustain = false;
  for (Voice& v : voices_)
    if (v.stage != Stage::Off) Release(v);
}

void FallbackSynth::ResetChannels() {
  ReleaseAll();
  for (Channel& c : channels_) c = Channel{};
}

int FallbackSynth::ActiveVoices() const {
  int count = 0;
  for (const Voice& v : voices_) count += v.stage != Stage::Off;
  return count;
}

void FallbackSynth::Message(std::uint8_t status, std::uint8_t data1, std::uint8_t data2) {
  const int channel = status & 0x0F;
  switch (status & 0xF0) {
    case 0x80:
      NoteOff(channel, data1 & 0x7F);
      break;
    case 0x90:
      if (data2 == 0)
        NoteOff(channel, data1 & 0x7F);
      else
        NoteOn(channel, data1 & 0x7F, data2 & 0x7F);
      break;
    case 0xB0:
      Control(channel, data1 & 0x7F, data2 & 0x7F);
      break;
    case 0xC0:
      channels_[channel].program = data1 & 0x7F;
      break;
    case 0xE0: {
      int value = (data1 & 0x7F) | ((data2 & 0x7F) << 7);
      Channel& c = channels_[channel];
      c.bend = float(std::exp2((value - 8192) / 8192.0 * c.bendRange / 12.0));
      UpdateBend(channel);
      break;
    }
    default:  // key and channel pressure change nothing here
      break;
  }
}

void FallbackSynth::Control(int channel, int controller, int value) {
  Channel& c = channels_[channel];
  switch (controller) {
    case 6:  // data entry: only the bend range is understood
      if (c.rpn == 0) c.bendRange = std::min(value, 24);
      break;
    case 7:
      c.volume = value;
      break;
    case 10:
      c.pan = value;
      break;
    case 11:
      c.expression = value;
      break;
    case 64:
      c.sustain = value >= 64;
      if (!c.sustain) {
        for (Voice& v : voices_)
          if (v.stage != Stage::Off && v.channel == channel && v.held) Release(v);
      }
      break;
    case 100:
      c.rpn = (c.rpn & 0x3F80) | value;
      break;
    case 101:
      c.rpn = (c.rpn & 0x7F) | (value << 7);
      break;
    case 120:  // all sound off
      for (Voice& v : voices_)
        if (v.channel == channel) v.stage = Stage::Off;
      break;
    case 121:  // reset all controllers
      c.expression = 127;
      c.sustain = false;
      c.bend = 1.0f;
      c.rpn = 0x3FFF;
      UpdateBend(channel);
      for (Voice& v : voices_)
        if (v.stage != Stage::Off && v.channel == channel && v.held) Release(v);
      break;
    case 123:  // all notes off
      for (Voice& v : voices_)
        if (v.stage != Stage::Off && v.channel == channel) Release(v);
      break;
    default:
      break;
  }
}

FallbackSynth::Voice& FallbackSynth::FreeVoice() {
  Voice* best = nullptr;
  for (Voice& v : voices_)
    if (v.stage == Stage::Off) return v;
  // Steal the quietest voice that is fading out, else the oldest one.
  for (Voice& v : voices_)
    if (v.stage == Stage::Release && (!best || v.level < best->level)) best = &v;
  if (best) return *best;
  best = &voices_[0];
  for (Voice& v : voices_)
    if (v.age < best->age) best = &v;
  return *best;
}

void FallbackSynth::NoteOn(int channel, int note, int velocity) {
  Voice& v = FreeVoice();
  v = Voice{};
  v.channel = channel;
  v.note = note;
  v.age = ++ages_;
  float vel = velocity / 127.0f;
  v.gain = vel * vel;
  if (channel == 9)
    StartDrum(v, note);
  else
    StartMelodic(v, channel, note);
}

void FallbackSynth::StartMelodic(Voice& v, int channel, int note) {
  const Tables& t = SharedTables();
  const int family = channels_[channel].program / 8;
  const Family& f = kFamilyTable[family];
  v.table = t.wave[family][std::min(note / 12, kBands - 1)];
  v.step = t.noteStep[note];
  v.bentStep = Bent(v.step, channels_[channel].bend);
  if (f.chorus > 0) {
    v.rank2 = kSecondRank;
    v.step2 = StepFor(NoteHz(note + f.chorus / 100.0));
    v.bentStep2 = Bent(v.step2, channels_[channel].bend);
    v.phase2 = 0x40000000u;  // a quarter turn apart, so the ranks do not start at their loudest
  }
  v.tremolo = f.tremolo;
  v.gain *= f.level;
  v.stage = Stage::Attack;
  v.level = 0.0f;
  v.attackStep = f.attack > 0 ? 1.0f / (f.attack * kSampleRate) : 1.0f;
  v.decayFactor = FallFactor(f.decay);
  v.sustainLevel = f.sustain;
  v.releaseFactor = FallFactor(f.release);
}

void FallbackSynth::StartDrum(Voice& v, int note) {
  const Drum& d = DrumFor(note);
  double startHz = d.toneHz, endHz = d.toneEndHz;
  float sweepTime = d.sweepTime, decay = d.decay, toneMix = d.toneMix;
  if (IsTom(note)) {
    startHz = 80.0 * std::pow(2.0, (note - 41) / 7.0);
    endHz = startHz * 0.7;
    sweepTime = 0.1f;
    decay = 0.4f;
    toneMix = 0.9f;
  } else if (startHz == 0 && toneMix > 0) {
    startHz = endHz = NoteHz(note);
  }
  v.drum = note == 0 ? 1 : note;
  v.toneMix = toneMix;
  v.toneStep = float(startHz / kSampleRate);
  v.sweep = sweepTime > 0 && endHz < startHz ? float(std::pow(endHz / startHz, 1.0 / (sweepTime * kSampleRate))) : 1.0f;
  v.sustainLevel = float(endHz / kSampleRate);  // lowest tone step, reused as the sweep's floor
  v.noise = 0x9E3779B9u ^ std::uint32_t(note * 2654435761u);
  v.gain *= d.level;
  v.highPass = d.bright ? 0.0f : -1.0f;
  v.lowPassCoef = d.lowPass;
  v.metal = d.metal;
  v.splash = d.splash > 0 ? kSplash : 0.0f;
  v.splashFactor = FallFactor(d.splash);
  v.stage = Stage::Decay;
  v.level = 1.0f;
  v.decayFactor = FallFactor(decay);
  v.releaseFactor = v.decayFactor;
}

void FallbackSynth::NoteOff(int channel, int note) {
  for (Voice& v : voices_) {
    if (v.stage == Stage::Off || v.stage == Stage::Release || v.channel != channel || v.note != note) continue;
    if (v.drum) continue;  // drums ring out on their own
    if (channels_[channel].sustain)
      v.held = true;
    else
      Release(v);
  }
}

void FallbackSynth::Release(Voice& v) {
  v.held = false;
  if (v.drum) return;
  v.stage = Stage::Release;
}

void FallbackSynth::UpdateBend(int channel) {
  for (Voice& v : voices_)
    if (v.stage != Stage::Off && v.channel == channel && !v.drum) {
      v.bentStep = Bent(v.step, channels_[channel].bend);
      v.bentStep2 = Bent(v.step2, channels_[channel].bend);
    }
}

float FallbackSynth::VoiceSample(Voice& v) {
  float out;
  if (v.drum) {
    const Tables& t = SharedTables();
    float tone = 0.0f;
    if (v.toneMix > 0) {
      tone = Lookup(t.sine, std::uint32_t(v.tonePhase * 4294967296.0f));
      v.tonePhase += v.toneStep;
      if (v.tonePhase >= 1.0f) v.tonePhase -= 1.0f;
      if (v.toneStep > v.sustainLevel) v.toneStep = std::max(v.sustainLevel, v.toneStep * v.sweep);
    }
    float noise = 0.0f;
    if (v.toneMix < 1) {
      v.noise ^= v.noise << 13;
      v.noise ^= v.noise >> 17;
      v.noise ^= v.noise << 5;
      noise = float(std::int32_t(v.noise)) * (1.0f / 2147483648.0f);
      if (v.metal > 0) {  // six square waves at unrelated pitches: the clang of a cymbal
        float clang = 0.0f;
        for (int k = 0; k < 6; ++k) {
          v.metalPhase[k] += t.metalStep[k];
          clang += (v.metalPhase[k] & 0x80000000u) ? 1.0f : -1.0f;
        }
        noise = noise * (1.0f - v.metal) + clang * (v.metal / 6.0f);
      }
      if (v.highPass > -1.0f) {  // a one-pole low-pass taken away leaves the hiss
        v.highPass += 0.45f * (noise - v.highPass);
        noise -= v.highPass;
      }
      if (v.lowPassCoef < 1.0f) {  // and the top of the hiss rounded off
        v.lowPass1 += v.lowPassCoef * (noise - v.lowPass1);
        v.lowPass2 += v.lowPassCoef * (v.lowPass1 - v.lowPass2);
        noise = v.lowPass2;
      }
    }
    out = tone * v.toneMix + noise * (1.0f - v.toneMix);
    out *= 1.0f + v.splash;
    v.splash *= v.splashFactor;
    v.level *= v.decayFactor;
    if (v.level < kSilent) v.stage = Stage::Off;
    return out * v.level * v.gain;
  }

  out = Lookup(v.table, v.phase);
  v.phase += v.bentStep;
  if (v.rank2 > 0) {
    out = (out + v.rank2 * Lookup(v.table, v.phase2)) * (1.0f / (1.0f + kSecondRank));
    v.phase2 += v.bentStep2;
  }
  if (v.tremolo > 0) {
    out *= 1.0f - v.tremolo * (0.5f + 0.5f * Lookup(SharedTables().sine, v.tremoloPhase));
    v.tremoloPhase += SharedTables().tremoloStep;
  }
  switch (v.stage) {
    case Stage::Attack:
      v.level += v.attackStep;
      if (v.level >= 1.0f) {
        v.level = 1.0f;
        v.stage = Stage::Decay;
      }
      break;
    case Stage::Decay:
      v.level = v.sustainLevel + (v.level - v.sustainLevel) * v.decayFactor;
      if (v.level - v.sustainLevel < kSilent) {
        v.level = v.sustainLevel;
        v.stage = v.sustainLevel > 0 ? Stage::Sustain : Stage::Off;
      }
      break;
    case Stage::Sustain:
      break;
    case Stage::Release:
      v.level *= v.releaseFactor;
      if (v.level < kSilent) v.stage = Stage::Off;
      break;
    case Stage::Off:
      return 0.0f;
  }
  return out * v.level * v.gain;
}

void FallbackSynth::Render(std::int16_t* stereo, int frames) {
  const Tables& t = SharedTables();
  float channelLeft[kChannels], channelRight[kChannels];
  for (int c = 0; c < kChannels; ++c) {
    float vol = channels_[c].volume / 127.0f, expr = channels_[c].expression / 127.0f;
    float g = vol * vol * expr * expr * kMasterGain * 32767.0f;
    channelLeft[c] = g * t.panLeft[channels_[c].pan];
    channelRight[c] = g * t.panRight[channels_[c].pan];
  }
  for (int i = 0; i < frames; ++i) {
    float left = 0.0f, right = 0.0f;
    for (Voice& v : voices_) {
      if (v.stage == Stage::Off) continue;
      float s = VoiceSample(v);
      left += s * channelLeft[v.channel];
      right += s * channelRight[v.channel];
    }
    stereo[2 * i] = std::int16_t(std::clamp(left, -32768.0f, 32767.0f));
    stereo[2 * i + 1] = std::int16_t(std::clamp(right, -32768.0f, 32767.0f));
  }
}

}  // namespace sound
