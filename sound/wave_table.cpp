// The sound device and the wave table: playing, resetting and freeing waves.
#include "sound/wave_table.h"

#include "base/devices.h"
#include "sound/mixer.h"
#include "platform/event_log.h"

int SoundEnabled = 0;
WaveSlot WaveTable[MaxWaves];

namespace {

// The slot of a wave that can be acted on: sound on, number in range, in use.
WaveSlot* UsedSlot(int wave) {
  if (!SoundEnabled || wave < 0 || wave >= MaxWaves || !WaveTable[wave].InUse) return nullptr;
  return &WaveTable[wave];
}

sound::SoundBuffer* BufferOf(const WaveSlot& slot, int index) {
  if (index < 0 || index >= slot.MixCount || index >= MaxMix) return nullptr;
  return slot.Buffers[index];
}

// Cuts whatever the buffer was playing and starts it from its beginning, in
// one step for the audio thread, so the restart lands in its next render.
void Start(int wave, const WaveSlot& slot, int index) {
  sound::SoundBuffer* buffer = BufferOf(slot, index);
  if (!buffer) return;
  {
    sound::AudioLock lock;
    buffer->Stop();
    buffer->SetCurrentPosition(0);
    buffer->Play();
  }
  platform::LogSoundStarted(wave, slot.Name, index);
}

// Applies `reset` to the buffers that `channel` picks: one buffer, buffer
// NextMix for -2, every buffer for any other negative value.
template <typename Reset>
void ForPicked(int wave, int channel, Reset reset) {
  const WaveSlot* slot = UsedSlot(wave);
  if (!slot) return;
  if (channel >= 0 || channel == -2) {
    sound::SoundBuffer* buffer = BufferOf(*slot, channel >= 0 ? channel : slot->NextMix);
    if (buffer) reset(*slot, buffer);
    return;
  }
  for (int i = 0; i < slot->MixCount && i < MaxMix; ++i) {
    if (slot->Buffers[i]) reset(*slot, slot->Buffers[i]);
  }
}

void ReleaseBuffers(WaveSlot& slot) {
  for (int i = 0; i < slot.MixCount && i < MaxMix; ++i) {
    if (!slot.Buffers[i]) continue;
    slot.Buffers[i]->Stop();
    slot.Buffers[i]->Release();
    slot.Buffers[i] = nullptr;
  }
}

}  // namespace

int InitSound() {
  if (!devices::OpenAudioDevice(sound::MixAudio)) {
    SoundEnabled = 0;
    return 0;
  }
  for (WaveSlot& slot : WaveTable) {
    for (sound::SoundBuffer*& buffer : slot.Buffers) buffer = nullptr;
  }
  SoundEnabled = 1;
  return 1;
}

void ResetWaveTable() {
  for (WaveSlot& slot : WaveTable) {
    slot.InUse = 0;
    slot.MixCount = 1;
    slot.VaryAllowed = 0;
    slot.NextMix = 0;
    slot.BaseFrequency = 0;
    slot.Name[0] = 0;
  }
}

void PlayWave(int wave, int channel) {
  WaveSlot* slot = UsedSlot(wave);
  if (!slot) return;
  if (channel >= 0) {
    Start(wave, *slot, channel);
    return;
  }
  // A wave registered without buffers has no turn to take.
  if (slot->MixCount <= 0) return;
  if (channel == -2 && slot->VaryAllowed) {
    ResetWaveFrequency(wave, -1);
    ResetWavePan(wave, -1);
    ResetWaveVolume(wave, -1);
  }
  Start(wave, *slot, slot->NextMix);
  slot->NextMix += 1;
  if (slot->NextMix >= slot->MixCount) slot->NextMix = 0;
}

void ResetWaveFrequency(int wave, int channel) {
  ForPicked(wave, channel, [](const WaveSlot& slot, sound::SoundBuffer* b) { b->SetFrequency(slot.BaseFrequency); });
}

void ResetWavePan(int wave, int channel) {
  ForPicked(wave, channel, [](const WaveSlot&, sound::SoundBuffer* b) { b->SetPan(sound::DSBPAN_CENTER); });
}

void ResetWaveVolume(int wave, int channel) {
  ForPicked(wave, channel, [](const WaveSlot&, sound::SoundBuffer* b) { b->SetVolume(sound::DSBVOLUME_MAX); });
}

void FreeWave(int wave) {
  WaveSlot* slot = UsedSlot(wave);
  if (!slot) return;
  slot->Name[0] = 0;
  slot->InUse = 0;
  slot->BaseFrequency = 0;
  ReleaseBuffers(*slot);
  slot->MixCount = 1;
}

void ReleaseSound() {
  if (!SoundEnabled) return;
  for (WaveSlot& slot : WaveTable) {
    if (slot.InUse) ReleaseBuffers(slot);
  }
  platform::CloseAudioDevice();
}
