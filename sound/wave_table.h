// The sound device and the table of loaded waves.
//
// A wave number names a slot of WaveTable. Each slot in use holds the wave's
// mixes: up to MaxMix identical buffers, played in turn so that a sound can
// be started again while earlier starts still sound. Without a sound device
// (SoundEnabled 0) every operation returns at once.
#pragma once

#include <cstdint>

namespace sound {
class SoundBuffer;
}

constexpr int MaxWaves = 10240;
constexpr int MaxMix = 10;

struct WaveSlot {
  int InUse;                   // 1 while the slot holds a wave
  int MixCount;                // buffers of the wave, 0..MaxMix; 1 when free
  int VaryAllowed;             // 1: channel -2 resets the buffers before playing
  int NextMix;                 // buffer the next in-turn play uses
  std::uint32_t BaseFrequency; // the buffers' rate in Hz right after the load
  char Name[260];              // name it was loaded with; "" when free
  sound::SoundBuffer* Buffers[MaxMix];  // 0..MixCount-1; null when absent
};

extern int SoundEnabled;  // 1 once InitSound has opened the device; never cleared
extern WaveSlot WaveTable[MaxWaves];

// Opens the sound device: 1 when it is ready, 0 when the game runs silent.
int InitSound();

// Gives every slot its free values.
void ResetWaveTable();

// Plays a wave from the beginning of one of its buffers. channel >= 0: that
// buffer (the turn is unchanged); -1: the next buffer in turn; -2: as -1,
// after resetting every buffer's frequency, pan and volume when the wave was
// loaded with VaryAllowed. Other negative values act as -1. A buffer still
// sounding is cut and restarted.
void PlayWave(int wave, int channel);

// Back to the load-time frequency, centre pan, full volume. channel >= 0:
// that buffer; -2: buffer NextMix; other negative values: every buffer.
void ResetWaveFrequency(int wave, int channel);
void ResetWavePan(int wave, int channel);
void ResetWaveVolume(int wave, int channel);

// Stops and releases the wave's buffers and frees the slot. Nothing for a
// free slot.
void FreeWave(int wave);

// Stops and releases every buffer of every slot in use, then the device. The
// last sound operation of a run.
void ReleaseSound();
