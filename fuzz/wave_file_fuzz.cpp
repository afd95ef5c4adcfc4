// The wave file reader, and the sound buffer made from what it read and
// mixed: whatever the chunks claim, nothing is read past the file or a chunk,
// a failure leaves nothing behind, and a buffer plays to its end within its
// samples.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz_support.h"
#include "sound/mixer.h"
#include "sound/wave_file.h"

namespace {

// Plays the buffer through the mixer at its own rate and at the highest,
// from the start and from its last byte.
void PlayThrough(sound::SoundBuffer* buffer, std::uint32_t bytes) {
  std::int16_t out[2 * 512];
  buffer->Play();
  sound::MixAudio(out, 512);
  buffer->SetFrequency(sound::DSBFREQUENCY_MAX);
  buffer->SetCurrentPosition(bytes - 1);
  buffer->Play();
  sound::MixAudio(out, 512);
  buffer->SetCurrentPosition(0);
  buffer->SetPan(sound::DSBPAN_LEFT);
  buffer->SetVolume(-600);
  buffer->Play();
  sound::MixAudio(out, 512);
  buffer->Release();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzz::InputFile input(".wav");
  const char* path = input.Write(data, size);

  std::uint32_t samples = 0xDEADBEEF;
  std::vector<std::uint8_t> format(3, 1), bytes(5, 1);
  if (!ReadWaveFile(path, &samples, &format, &bytes)) {
    fuzz::Check(samples == 0 && format.empty() && bytes.empty(), "a failed read left something behind");
    return 0;
  }
  fuzz::Check(format.size() >= kWaveFormatBlockSize, "format block too short");
  const std::uint32_t extra = format[16] | format[17] << 8;
  fuzz::Check(format.size() == kWaveFormatBlockSize + extra, "format block not 18 + its extra count");
  fuzz::Check(bytes.size() == samples, "data block not the sample count");
  fuzz::Check(samples <= size, "more samples than the file holds");

  const sound::WaveFormat wave = DecodeWaveFormat(format.data());
  if (sound::SoundBuffer* buffer = sound::CreateSoundBuffer(wave, bytes.data(), samples)) {
    PlayThrough(buffer, samples);
  }
  return 0;
}
