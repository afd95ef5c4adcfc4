/*
 * Picks a wave apart at fixed offsets once its length is checked; the samples pointer leads into
 * the resource itself, so it is valid only as long as those bytes are.
 */
#include "sound/wave_resource.h"

#include "sound/riff_file.h"
#include "sound/wave_file.h"

namespace {

constexpr std::size_t kFormatOffset = 20;
constexpr std::size_t kSizeOffset = 40;
constexpr std::size_t kSamplesOffset = 44;

}  // namespace

bool ReadWaveResource(const std::uint8_t* resource, std::size_t length, sound::WaveFormat* format,
                      const std::uint8_t** samples, std::uint32_t* size) {
  if (!resource || length < kSamplesOffset) return false;
  const std::uint32_t count = LittleU32(resource + kSizeOffset);
  // With 100 bytes, count may be at most 56.
  if (count > length - kSamplesOffset) return false;
  *format = DecodeWaveFormat(resource + kFormatOffset);
  *samples = resource + kSamplesOffset;
  *size = count;
  return true;
}
