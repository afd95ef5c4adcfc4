// The wave file reader: the "fmt " and "data" chunks of a RIFF WAVE file,
// in either order, anywhere among the file's chunks.
#include "sound/wave_file.h"

#include <cstring>

#include "sound/riff_file.h"

namespace {

constexpr std::uint32_t kFormatBytes = 16;

void Release(std::vector<std::uint8_t>* block) { std::vector<std::uint8_t>().swap(*block); }

// The format block: 16 bytes as read, the extra count, the extra bytes. A
// PCM format has no extra count in the file. Another format whose chunk ends
// after 16 bytes has none either; one whose extra bytes would run past the
// end of its chunk is refused.
bool ReadFormat(RiffFile& file, const RiffChunk& chunk, std::vector<std::uint8_t>* format) {
  if (chunk.size < kFormatBytes) return false;
  std::uint8_t head[kFormatBytes];
  if (!file.Read(head, kFormatBytes, chunk)) return false;
  std::uint16_t extra = 0;
  if (LittleU16(head) != sound::WAVE_FORMAT_PCM && chunk.size >= kWaveFormatBlockSize) {
    std::uint8_t count[2];
    if (!file.Read(count, 2, chunk)) return false;
    extra = LittleU16(count);
  }
  format->assign(kWaveFormatBlockSize + extra, 0);
  std::memcpy(format->data(), head, kFormatBytes);
  (*format)[16] = static_cast<std::uint8_t>(extra);
  (*format)[17] = static_cast<std::uint8_t>(extra >> 8);
  return extra == 0 || file.Read(format->data() + kWaveFormatBlockSize, extra, chunk);
}

bool Read(const char* path, std::uint32_t* size, std::vector<std::uint8_t>* format,
          std::vector<std::uint8_t>* data) {
  RiffFile file;
  if (!file.Open(path)) return false;
  RiffChunk riff;
  if (!file.Descend(&riff)) return false;
  if (std::memcmp(riff.id, "RIFF", 4) != 0 || std::memcmp(riff.formType, "WAVE", 4) != 0) return false;

  RiffChunk chunk;
  if (!file.FindChunk("fmt ", riff, &chunk)) return false;
  if (!ReadFormat(file, chunk, format)) return false;
  file.Ascend(chunk);

  // Back to the first chunk after the form type: "data" may come first.
  file.Seek(riff.dataOffset + 4);
  if (!file.FindChunk("data", riff, &chunk)) return false;
  if (chunk.dataOffset + chunk.size > file.FileSize()) return false;
  data->resize(chunk.size);
  if (!file.Read(data->data(), chunk.size, chunk)) return false;
  *size = chunk.size;
  return true;
}

}  // namespace

bool ReadWaveFile(const char* path, std::uint32_t* size, std::vector<std::uint8_t>* format,
                  std::vector<std::uint8_t>* data) {
  *size = 0;
  Release(format);
  Release(data);
  if (Read(path, size, format, data)) return true;
  *size = 0;
  Release(format);
  Release(data);
  return false;
}

sound::WaveFormat DecodeWaveFormat(const std::uint8_t* block) {
  sound::WaveFormat format;
  format.formatTag = LittleU16(block);
  format.channels = LittleU16(block + 2);
  format.samplesPerSec = LittleU32(block + 4);
  format.avgBytesPerSec = LittleU32(block + 8);
  format.blockAlign = LittleU16(block + 12);
  format.bitsPerSample = LittleU16(block + 14);
  return format;
}
