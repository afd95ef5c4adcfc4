// Loading a wave into the table: from its file beside the program or, when
// that cannot be read, from the built-in resource of the same name.
#include "sound/wave_load.h"

#include <cstring>
#include <string>
#include <vector>

#include "base/app_path.h"
#include "base/box_texts.h"
#include "base/message_box.h"
#include "sound/mixer.h"
#include "platform/resources.h"
#include "sound/wave_file.h"
#include "sound/wave_resource.h"
#include "sound/wave_table.h"

namespace {

struct WaveSource {
  std::vector<std::uint8_t> format;  // from a file
  std::vector<std::uint8_t> data;
  sound::WaveFormat header;
  const std::uint8_t* samples = nullptr;
  std::uint32_t size = 0;
};

bool FromFile(const char* path, WaveSource* source) {
  if (!ReadWaveFile(path, &source->size, &source->format, &source->data)) return false;
  source->header = DecodeWaveFormat(source->format.data());
  source->samples = source->data.data();
  return true;
}

bool FromResource(const char* name, WaveSource* source) {
  platform::ResourceData resource;
  if (!platform::FindResource(platform::kResourceWave, name, &resource) &&
      !platform::FindResource(platform::kResourceRcData, name, &resource)) {
    return false;
  }
  return ReadWaveResource(resource.data, resource.size, &source->header, &source->samples, &source->size);
}

// Back to the values of a free slot, after a load that failed part-way.
void Abandon(WaveSlot& slot) {
  for (sound::SoundBuffer*& buffer : slot.Buffers) {
    if (buffer) buffer->Release();
    buffer = nullptr;
  }
  slot.MixCount = 1;
  slot.VaryAllowed = 0;
  slot.NextMix = 0;
  slot.BaseFrequency = 0;
}

// The slot's sound buffers, one for each copy that may sound at once; false
// when the mixer refuses one.
bool FillSlot(WaveSlot& slot, long long count, int mix, const WaveSource& source) {
  slot.MixCount = static_cast<int>(count);
  slot.VaryAllowed = mix >= 2 ? 1 : 0;
  slot.NextMix = 0;
  for (int i = 0; i < slot.MixCount; ++i) {
    slot.Buffers[i] = sound::CreateSoundBuffer(source.header, source.samples, source.size);
    if (!slot.Buffers[i]) return false;
    slot.BaseFrequency = slot.Buffers[i]->GetFrequency();
  }
  return true;
}

}  // namespace

int LoadWave(const char* name, int mix) {
  if (!SoundEnabled) return 0;
  const long long count = mix < 0 ? -static_cast<long long>(mix) : mix;
  if (count > MaxMix) return ErrorOut("LoadObject", box_text::kTooManyMixes);

  int wave = 0;
  while (wave < MaxWaves && WaveTable[wave].InUse) ++wave;
  if (wave == MaxWaves) return ErrorOut("LoadObject", box_text::kTooManyObjects);

  // A name that would not fit the slot's 260 bytes is refused here, before
  // anything is taken; the program's directory may be as long as the
  // system allows.
  if (std::strlen(name) >= sizeof WaveTable[wave].Name) return ErrorOut("LoadObject", box_text::kFileNameTooLong);
  const std::string path = std::string(GetAppPath()) + name;

  WaveSource source;
  const bool fromFile = FromFile(path.c_str(), &source);
  if (!fromFile && !FromResource(name, &source)) {
    return ErrorOut("LoadObject", box_text::kNoWaveResource);
  }

  WaveSlot& slot = WaveTable[wave];
  // A file the mixer cannot play (a format it does not take, no samples)
  // is passed over for the built-in copy, as a file that cannot be read is.
  if (!FillSlot(slot, count, mix, source)) {
    Abandon(slot);
    WaveSource builtIn;
    if (!fromFile || !FromResource(name, &builtIn) || !FillSlot(slot, count, mix, builtIn)) {
      Abandon(slot);
      return ErrorOut("LoadObject", box_text::kNoSoundBuffer);
    }
  }
  slot.InUse = 1;
  std::strcpy(slot.Name, name);
  return wave;
}
