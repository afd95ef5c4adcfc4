/*
 * Walks the song's events once in playing order, remembering each channel's bank, and lists a bank
 * and program pair the first time a program change selects it.
 */
#include "sound/music/smf_instruments.h"

#include <algorithm>

namespace sound {
namespace {

constexpr int kChannels = 16;
constexpr int kDrumChannel = 9;
constexpr int kDrumBank = 128;

}  // namespace

std::vector<platform::MidiInstrument> SmfInstruments(const SmfSong& song) {
  std::vector<platform::MidiInstrument> instruments{{0, 0}, {kDrumBank, 0}};
  int bank[kChannels] = {};
  for (const SmfEvent& e : song.events) {
    const int kind = e.status & 0xF0, channel = e.status & 0x0F;
    // A bank select adds nothing by itself; it counts at the channel's next program change.
    if (kind == 0xB0 && e.data1 == 0) bank[channel] = e.data2;
    if (kind != 0xC0) continue;
    const platform::MidiInstrument selected{channel == kDrumChannel ? kDrumBank : bank[channel], e.data1};
    if (std::find(instruments.begin(), instruments.end(), selected) == instruments.end())
      instruments.push_back(selected);
  }
  return instruments;
}

}  // namespace sound
