// Small standard MIDI files written byte by byte for the music tests.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace midi_bytes {

using Bytes = std::vector<std::uint8_t>;

inline void Append(Bytes& out, std::initializer_list<int> bytes) {
  for (int b : bytes) out.push_back(static_cast<std::uint8_t>(b));
}

inline void Be32(Bytes& out, std::uint32_t v) { Append(out, {int(v >> 24), int((v >> 16) & 0xFF), int((v >> 8) & 0xFF), int(v & 0xFF)}); }

inline void Vlq(Bytes& out, std::uint32_t v) {
  std::uint8_t groups[5];
  int n = 0;
  do {
    groups[n++] = v & 0x7F;
    v >>= 7;
  } while (v);
  while (n--) out.push_back(static_cast<std::uint8_t>(groups[n] | (n ? 0x80 : 0)));
}

// A chunk: four-letter id, length, body.
inline Bytes Chunk(const char* id, const Bytes& body) {
  Bytes out(id, id + 4);
  Be32(out, static_cast<std::uint32_t>(body.size()));
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

inline Bytes Header(int format, int tracks, int division) {
  Bytes body;
  Append(body, {format >> 8, format & 0xFF, tracks >> 8, tracks & 0xFF, (division >> 8) & 0xFF, division & 0xFF});
  return Chunk("MThd", body);
}

// Track event lists are written with these helpers; each starts with its delta time.
struct Track {
  Bytes body;
  Track& Event(std::uint32_t delta, std::initializer_list<int> bytes) {
    Vlq(body, delta);
    Append(body, bytes);
    return *this;
  }
  Track& Tempo(std::uint32_t delta, std::uint32_t microsPerQuarter) {
    return Event(delta, {0xFF, 0x51, 0x03, int(microsPerQuarter >> 16), int((microsPerQuarter >> 8) & 0xFF),
                         int(microsPerQuarter & 0xFF)});
  }
  Track& End(std::uint32_t delta = 0) { return Event(delta, {0xFF, 0x2F, 0x00}); }
  Bytes Chunk() const { return midi_bytes::Chunk("MTrk", body); }
};

inline Bytes File(int format, int division, std::initializer_list<Track> tracks) {
  Bytes out = Header(format, static_cast<int>(tracks.size()), division);
  for (const Track& t : tracks) {
    Bytes c = t.Chunk();
    out.insert(out.end(), c.begin(), c.end());
  }
  return out;
}

// One note of `ticks` at 96 ticks a quarter and the default tempo
// (120 beats a minute: 96 ticks = 0.5 s), then the end of the track.
inline Bytes OneNote(std::uint32_t ticks, int program = 0, int channel = 0) {
  Track t;
  t.Event(0, {0xC0 | channel, program}).Event(0, {0x90 | channel, 60, 100}).Event(ticks, {0x80 | channel, 60, 0}).End();
  return File(0, 96, {t});
}

}  // namespace midi_bytes
