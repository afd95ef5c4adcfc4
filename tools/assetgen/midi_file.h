// Standard MIDI files, type 1: one conductor track and one track per part.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bytes.h"

namespace assetgen {

struct MidiEvent {
  std::uint32_t tick = 0;
  int order = 0;  // at the same tick: note-offs (0) before controls (1) before note-ons (2)
  Bytes data;     // status byte and data, or 0xFF type length data for a meta event
};

class MidiTrack {
 public:
  explicit MidiTrack(std::string name) : name_(std::move(name)) {}

  void Tempo(std::uint32_t tick, double bpm);
  void TimeSignature(std::uint32_t tick, int numerator, int denominatorPower);
  void Program(std::uint32_t tick, int channel, int program);
  void Control(std::uint32_t tick, int channel, int controller, int value);
  void Note(std::uint32_t tick, std::uint32_t length, int channel, int key, int velocity);
  // Every track of a file ends at the same tick, so the piece loops cleanly.
  void End(std::uint32_t tick) { end_ = tick; }

  const std::string& Name() const { return name_; }
  const std::vector<MidiEvent>& Events() const { return events_; }
  std::uint32_t EndTick() const { return end_; }

 private:
  std::string name_;
  std::vector<MidiEvent> events_;
  std::uint32_t end_ = 0;
};

Bytes EncodeMidiFile(const std::vector<MidiTrack>& tracks, int ticksPerQuarter);

}  // namespace assetgen
