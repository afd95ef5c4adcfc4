// A small General MIDI synthesizer for machines without a soundfont: sixteen
// voices, one waveform per instrument family, noise and short tones for the
// drum channel, envelopes, velocity, channel volume, expression, pan,
// sustain pedal and pitch bend. Its output is deterministic: the same
// messages at the same frames give the same samples.
#pragma once

#include <cstdint>

#include "sound/mixer.h"

namespace sound {

class FallbackSynth {
 public:
  static constexpr int kVoices = 16;
  static constexpr int kChannels = 16;
  static constexpr int kSampleRate = kMixerRate;

  FallbackSynth();

  // Every channel back to its power-on state, every voice silent.
  void Reset();
  // Releases every sounding note (they fade out as on a note-off).
  void ReleaseAll();
  // Every channel back to its power-on state; sounding notes fade out.
  void ResetChannels();
  // One channel message (status 0x80..0xEF with its channel).
  void Message(std::uint8_t status, std::uint8_t data1, std::uint8_t data2);
  // Writes `frames` interleaved stereo frames.
  void Render(std::int16_t* stereo, int frames);

  int ActiveVoices() const;

 private:
  struct Channel {
    int program = 0;
    int volume = 100;      // CC 7
    int expression = 127;  // CC 11
    int pan = 64;          // CC 10
    bool sustain = false;  // CC 64
    float bend = 1.0f;     // pitch factor from the bend wheel
    int bendRange = 2;     // semitones; set through RPN 0
    int rpn = 0x3FFF;      // selected registered parameter
  };

  enum class Stage { Off, Attack, Decay, Sustain, Release };

  struct Voice {
    Stage stage = Stage::Off;
    int channel = 0;
    int note = 0;
    bool held = false;     // note-off arrived while the pedal was down
    std::uint32_t age = 0; // order of starting, for stealing the oldest
    // Oscillator.
    const float* table = nullptr;  // waveform, null for a drum voice
    std::uint32_t phase = 0;
    std::uint32_t step = 0;        // phase step at the bend wheel's centre
    std::uint32_t bentStep = 0;
    // The second rank, a few cents sharp (rank 0: none).
    std::uint32_t phase2 = 0;
    std::uint32_t step2 = 0;
    std::uint32_t bentStep2 = 0;
    float rank2 = 0.0f;
    // The tremulant: a swell of the level at a few hertz.
    std::uint32_t tremoloPhase = 0;
    float tremolo = 0.0f;
    float gain = 0.0f;             // velocity
    // Envelope.
    float level = 0.0f;
    float attackStep = 0.0f;
    float decayFactor = 0.0f;
    float sustainLevel = 0.0f;
    float releaseFactor = 0.0f;
    // Drum sound.
    int drum = 0;                  // kind, 0 for a melodic voice
    float toneMix = 0.0f;          // tone against noise
    float sweep = 1.0f;            // pitch fall per sample of the drum tone
    float toneStep = 0.0f;         // phase step of the drum tone, in cycles
    float tonePhase = 0.0f;
    std::uint32_t noise = 1;       // noise generator state
    float highPass = 0.0f;         // filter memory for the brighter drums
    float lowPass1 = 0.0f, lowPass2 = 0.0f;  // filter memory of the rounding-off
    float lowPassCoef = 1.0f;
    float metal = 0.0f;            // share of the metallic clang
    std::uint32_t metalPhase[6] = {};
    float splash = 0.0f;           // the cymbal's splash level, falling
    float splashFactor = 0.0f;
  };

  void NoteOn(int channel, int note, int velocity);
  void NoteOff(int channel, int note);
  void Control(int channel, int controller, int value);
  void StartMelodic(Voice& v, int channel, int note);
  void StartDrum(Voice& v, int note);
  void Release(Voice& v);
  void UpdateBend(int channel);
  Voice& FreeVoice();
  float VoiceSample(Voice& v);

  Channel channels_[kChannels];
  Voice voices_[kVoices];
  std::uint32_t ages_ = 0;
};

}  // namespace sound
