// How the port list keeps a port's description.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "sound/midi.h"

namespace {

TEST(MidiPortName, KeepsShortNamesWholeAndCutsLongOnesTo31Bytes) {
  struct Case {
    std::string description, kept;
  };
  const std::string forty = "Software synthesizer, wavetable, 44 kHz";  // 39 characters
  const Case cases[] = {
      {"", ""},
      {"Microsoft Synthesizer", "Microsoft Synthesizer"},
      {std::string(31, 'a'), std::string(31, 'a')},
      {std::string(32, 'b'), std::string(31, 'b')},
      {forty + "!", forty.substr(0, 31)},
      // A three-byte character that would straddle the cut is left out whole.
      {std::string(29, 'c') + "\xE5\x90\x8D" + "d", std::string(29, 'c')},
      {std::string(28, 'c') + "\xE5\x90\x8D" + "d", std::string(28, 'c') + "\xE5\x90\x8D"},
  };
  for (const Case& c : cases) {
    char out[32];
    std::memset(out, 'x', sizeof out);
    CopyMidiPortName(out, c.description.c_str());
    EXPECT_EQ(std::string(out), c.kept) << c.description;
  }
}

}  // namespace
