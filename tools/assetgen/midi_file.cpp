/*
 * Collects channel and meta events per track in any order, then writes them out as a type 1 MIDI
 * file. The MidiTrack methods store each event with an absolute tick and a rank for ties;
 * EncodeMidiFile sorts them and turns ticks into deltas. End must be called with a tick no earlier
 * than the last event, or encoding stops the program.
 */
#include "midi_file.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace assetgen {
namespace {

// Seven bits a byte, collected low group first and written in reverse; all but the last byte carry
// the high bit. 480 becomes 0x83 0x60.
void PutVarLen(Bytes& out, std::uint32_t v) {
  std::uint8_t buf[5];
  int n = 0;
  buf[n++] = v & 0x7F;
  while (v >>= 7) buf[n++] = static_cast<std::uint8_t>((v & 0x7F) | 0x80);
  while (n) out.push_back(buf[--n]);
}

void Check(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "midi: %s\n", what);
    std::exit(1);
  }
}

}  // namespace

void MidiTrack::Tempo(std::uint32_t tick, double bpm) {
  // Microseconds per quarter note, which must fit in three bytes: 168 bpm gives 357143, stored as
  // 05 73 17.
  std::uint32_t us = static_cast<std::uint32_t>(std::lround(60000000.0 / bpm));
  events_.push_back({tick, 1, {0xFF, 0x51, 3, static_cast<std::uint8_t>(us >> 16),
                               static_cast<std::uint8_t>(us >> 8), static_cast<std::uint8_t>(us)}});
}

// The denominator is a power of two, so 3 and 2 mean 3/4.
void MidiTrack::TimeSignature(std::uint32_t tick, int numerator, int denominatorPower) {
  events_.push_back({tick, 1, {0xFF, 0x58, 4, static_cast<std::uint8_t>(numerator),
                               static_cast<std::uint8_t>(denominatorPower), 24, 8}});
}

void MidiTrack::Program(std::uint32_t tick, int channel, int program) {
  Check(channel >= 0 && channel < 16 && program >= 0 && program < 128, "bad program");
  events_.push_back({tick, 1, {static_cast<std::uint8_t>(0xC0 | channel), static_cast<std::uint8_t>(program)}});
}

void MidiTrack::Control(std::uint32_t tick, int channel, int controller, int value) {
  Check(value >= 0 && value < 128, "bad control value");
  events_.push_back({tick, 1, {static_cast<std::uint8_t>(0xB0 | channel), static_cast<std::uint8_t>(controller),
                               static_cast<std::uint8_t>(value)}});
}

void MidiTrack::Note(std::uint32_t tick, std::uint32_t length, int channel, int key, int velocity) {
  // Velocity 0 would mean note-off, and a zero length would sort the release ahead of its own
  // note-on, leaving the note sounding.
  Check(key >= 0 && key < 128 && velocity > 0 && velocity < 128 && length > 0, "bad note");
  events_.push_back({tick, 2, {static_cast<std::uint8_t>(0x90 | channel), static_cast<std::uint8_t>(key),
                               static_cast<std::uint8_t>(velocity)}});
  events_.push_back({tick + length, 0, {static_cast<std::uint8_t>(0x80 | channel), static_cast<std::uint8_t>(key), 64}});
}

Bytes EncodeMidiFile(const std::vector<MidiTrack>& tracks, int ticksPerQuarter) {
  Bytes out;
  PutTag(out, "MThd");
  PutBE32(out, 6);
  PutBE16(out, 1);
  PutBE16(out, static_cast<unsigned>(tracks.size()));
  PutBE16(out, static_cast<unsigned>(ticksPerQuarter));
  for (const MidiTrack& track : tracks) {
    std::vector<MidiEvent> events = track.Events();
    // The sort must be stable: controls and program changes share a rank, and a bank select has to
    // stay ahead of its program change.
    std::stable_sort(events.begin(), events.end(), [](const MidiEvent& a, const MidiEvent& b) {
      return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    Bytes body;
    // Track name first.
    PutVarLen(body, 0);
    body.insert(body.end(), {0xFF, 0x03});
    PutVarLen(body, static_cast<std::uint32_t>(track.Name().size()));
    body.insert(body.end(), track.Name().begin(), track.Name().end());
    std::uint32_t now = 0;
    for (const MidiEvent& e : events) {
      // Also keeps the unsigned subtraction for the closing delta from wrapping.
      Check(e.tick <= track.EndTick(), "event after the end of its track");
      PutVarLen(body, e.tick - now);
      now = e.tick;
      body.insert(body.end(), e.data.begin(), e.data.end());
    }
    PutVarLen(body, track.EndTick() - now);
    body.insert(body.end(), {0xFF, 0x2F, 0x00});
    PutTag(out, "MTrk");
    // The length precedes the data, which is why the track is built in body first.
    PutBE32(out, static_cast<std::uint32_t>(body.size()));
    out.insert(out.end(), body.begin(), body.end());
  }
  return out;
}

}  // namespace assetgen
