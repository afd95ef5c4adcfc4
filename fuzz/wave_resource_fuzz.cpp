// A wave carried as a built-in resource, read at its fixed offsets and made
// into a sound buffer that is mixed: whatever the header says, the samples
// handed on lie inside the resource.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz_support.h"
#include "sound/mixer.h"
#include "sound/wave_resource.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A block of exactly the input's size, so that a read past it is caught.
  std::vector<std::uint8_t> resource(data, data + size);
  sound::WaveFormat format;
  const std::uint8_t* samples = nullptr;
  std::uint32_t bytes = 0;
  if (!ReadWaveResource(resource.data(), resource.size(), &format, &samples, &bytes)) return 0;
  fuzz::Check(size >= 44, "a header from a resource too short to hold one");
  fuzz::Check(samples == resource.data() + 44, "samples not after the header");
  fuzz::Check(bytes <= size - 44, "samples past the resource's end");

  sound::SoundBuffer* buffer = sound::CreateSoundBuffer(format, samples, bytes);
  if (!buffer) return 0;
  std::int16_t out[2 * 512];
  buffer->Play();
  sound::MixAudio(out, 512);
  buffer->SetFrequency(sound::DSBFREQUENCY_MAX);
  buffer->SetCurrentPosition(0);
  buffer->Play();
  sound::MixAudio(out, 512);
  buffer->Release();
  return 0;
}
