/*
 * Gathers the bank and program pairs that a MIDI file in memory selects. PiecePresets steps from
 * chunk to chunk and hands the body of each track chunk to ReadTrack, which decodes the events one
 * by one and passes program changes to Add, where repeats are dropped. Both move through the bytes
 * with a Bytes reader whose end is fixed when it is made, so a bad length inside one track cannot
 * carry the reading into the next chunk.
 */
#include "platform/shared/fluidsynth/piece_presets.h"

#include <algorithm>

namespace platform {
namespace {

constexpr int kDrumChannel = 9;
constexpr int kDrumBank = 128;

// A reader over one chunk that stops, rather than reads past, at its end.
struct Bytes {
  const std::uint8_t* at;
  const std::uint8_t* end;
  // Compares n with the distance left instead of forming at + n, which could point past the
  // buffer.
  bool Has(std::size_t n) const { return static_cast<std::size_t>(end - at) >= n; }
  bool Byte(std::uint8_t* out) {
    if (at >= end) return false;
    *out = *at++;
    return true;
  }
  // Seven bits a byte, high bits first, the top bit set on all but the last: 0x81 0x48 gives 1 *
  // 128 + 72 = 200.
  bool Number(std::uint32_t* out) {  // a variable-length quantity, at most 4 bytes
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
      std::uint8_t b;
      if (!Byte(&b)) return false;
      value = (value << 7) | (b & 0x7F);
      if (!(b & 0x80)) {
        *out = value;
        return true;
      }
    }
    return false;
  }
  bool Skip(std::uint32_t n) {
    if (!Has(n)) return false;
    at += n;
    return true;
  }
};

std::uint32_t Big32(const std::uint8_t* p) {
  return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

void Add(std::vector<PiecePreset>* presets, PiecePreset preset) {
  if (std::find(presets->begin(), presets->end(), preset) == presets->end()) presets->push_back(preset);
}

// The program changes of one track; each track starts with every channel's
// bank at 0, as a reset leaves them.
void ReadTrack(Bytes track, std::vector<PiecePreset>* presets) {
  int bank[16] = {};
  std::uint8_t status = 0;
  std::uint32_t delta;
  while (track.Number(&delta)) {
    std::uint8_t first;
    if (!track.Byte(&first)) return;
    if (first == 0xFF) {  // meta event: type, length, data
      std::uint8_t type;
      std::uint32_t length;
      if (!track.Byte(&type) || !track.Number(&length) || !track.Skip(length)) return;
      continue;
    }
    if (first == 0xF0 || first == 0xF7) {  // system exclusive: length, data
      std::uint32_t length;
      if (!track.Number(&length) || !track.Skip(length)) return;
      // A data byte straight after this event has no status to run on and ends the track.
      status = 0;
      continue;
    }
    std::uint8_t data1;
    if (first & 0x80) {
      status = first;
      if (!track.Byte(&data1)) return;
    } else {
      if (!status) return;  // data with no status to run on
      data1 = first;
    }
    const int kind = status & 0xF0, channel = status & 0x0F;
    if (kind == 0xC0) {
      Add(presets, channel == kDrumChannel ? PiecePreset{kDrumBank, data1 & 0x7F} : PiecePreset{bank[channel], data1 & 0x7F});
    } else if (kind != 0xD0) {
      // Kinds other than 0xC0 and 0xD0 are read with a second data byte, which must be consumed
      // even when unused, or the next delta time would start on it.
      std::uint8_t data2;
      if (!track.Byte(&data2)) return;
      if (kind == 0xB0 && data1 == 0) bank[channel] = data2 & 0x7F;
    }
  }
}

}  // namespace

std::vector<PiecePreset> PiecePresets(const std::uint8_t* bytes, std::size_t size) {
  std::vector<PiecePreset> presets{{0, 0}, {kDrumBank, 0}};
  Bytes file{bytes, bytes + size};
  while (file.Has(8)) {
    const std::uint8_t* header = file.at;
    const std::uint32_t length = Big32(header + 4);
    file.at += 8;
    const std::size_t available = static_cast<std::size_t>(file.end - file.at);
    // A length beyond the end of the file is cut to what is left, so a truncated last track is
    // still read.
    const std::size_t taken = std::min<std::size_t>(length, available);
    if (std::equal(header, header + 4, "MTrk")) ReadTrack(Bytes{file.at, file.at + taken}, &presets);
    file.at += taken;
  }
  return presets;
}

}  // namespace platform
