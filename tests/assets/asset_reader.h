// Reading the generated assets back for the tests: where the build put
// them, and small readers for the three file formats.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assets_test {

using Bytes = std::vector<std::uint8_t>;

// The build tree's root (where the programs and Bmp/, Wav/, Midi/ are): the
// folder above the one holding this test program.
std::string BuildRoot();
// The generator program.
std::string GeneratorPath();

Bytes ReadBytes(const std::string& path);

std::uint16_t U16(const Bytes& b, std::size_t at);
std::uint32_t U32(const Bytes& b, std::size_t at);

// A 24-bit bitmap as 0xRRGGBB pixels, top row first. Empty on any fault.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
  std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};
constexpr std::uint32_t kKey = 0x008700;  // RGB(0, 135, 0)
Picture DecodeBitmap24(const Bytes& file);

// What a pixel becomes on the 16-bit screen, and whether that is the value
// the software effects leave out (0).
std::uint16_t To565(std::uint32_t rgb);

// A canonical mono 16-bit PCM wave.
struct Wave {
  int rate = 0;
  int channels = 0;
  int bits = 0;
  std::vector<std::int16_t> samples;
};
Wave DecodeWave(const Bytes& file);

// A standard MIDI file, every note with its start and end tick.
struct MidiNote {
  std::uint32_t on = 0, off = 0;
  int channel = 0, key = 0;
};
struct Midi {
  int format = -1;
  int division = 0;
  std::vector<std::uint32_t> trackEnds;
  std::vector<MidiNote> notes;
  std::vector<int> programChannels;  // channels that got a program change
  std::uint32_t tempo = 500000;      // microseconds a quarter note (the first tempo event)
  int beatsPerBar = 4;
  bool danglingNotes = false;        // a note still on when its track ended
};
Midi DecodeMidi(const Bytes& file);

}  // namespace assets_test
