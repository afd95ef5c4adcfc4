// Little-endian byte output for the file formats the generator writes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

using Bytes = std::vector<std::uint8_t>;

inline void PutU8(Bytes& out, unsigned v) { out.push_back(static_cast<std::uint8_t>(v)); }
inline void PutU16(Bytes& out, unsigned v) {
  PutU8(out, v & 0xFF);
  PutU8(out, (v >> 8) & 0xFF);
}
inline void PutU32(Bytes& out, std::uint32_t v) {
  PutU16(out, v & 0xFFFF);
  PutU16(out, v >> 16);
}
inline void PutTag(Bytes& out, const char* tag) {
  for (int i = 0; i < 4; ++i) PutU8(out, static_cast<unsigned char>(tag[i]));
}
// Big-endian, for MIDI files.
inline void PutBE16(Bytes& out, unsigned v) {
  PutU8(out, (v >> 8) & 0xFF);
  PutU8(out, v & 0xFF);
}
inline void PutBE32(Bytes& out, std::uint32_t v) {
  PutBE16(out, v >> 16);
  PutBE16(out, v & 0xFFFF);
}

}  // namespace assetgen
