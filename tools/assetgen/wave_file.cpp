/*
 * Writes a fixed 44-byte header, then the samples as 16-bit integers, ending the program if one is
 * out of range.
 */
#include "wave_file.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace assetgen {

Bytes EncodeWave(const std::vector<double>& samples, int sampleRate) {
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  Bytes out;
  PutTag(out, "RIFF");
  // Counts what follows this field: 4 bytes of "WAVE", 24 of format chunk and 8 of data header,
  // plus the samples.
  PutU32(out, 36 + dataBytes);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  PutU32(out, 16);
  PutU16(out, 1);  // PCM
  PutU16(out, 1);  // mono
  PutU32(out, static_cast<std::uint32_t>(sampleRate));
  PutU32(out, static_cast<std::uint32_t>(sampleRate) * 2);
  PutU16(out, 2);
  PutU16(out, 16);
  PutTag(out, "data");
  PutU32(out, dataBytes);
  for (double s : samples) {
    long v = std::lround(s * 32767.0);
    // The range is symmetric, so -32768 is refused too.
    if (v > 32767 || v < -32767) {
      std::fprintf(stderr, "wave sample out of range: %f\n", s);
      std::exit(1);
    }
    PutU16(out, static_cast<unsigned>(static_cast<std::uint16_t>(static_cast<std::int16_t>(v))));
  }
  return out;
}

}  // namespace assetgen
