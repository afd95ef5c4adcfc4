// The MIDI file parser of the music player, and the built-in synthesizer
// fed with what it parsed: whatever the file holds, the parser reads only
// what is there and hands on only well-formed channel messages in time
// order, which the synthesizer plays without fault.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz_support.h"
#include "sound/music/fallback_synth.h"
#include "sound/music/smf_file.h"

namespace {

constexpr int kRate = 44100;
constexpr int kFramesBetweenEvents = 16;
constexpr std::size_t kMaxEventsPlayed = 2048;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A block of exactly the input's size, so that a read past it is caught.
  std::vector<std::uint8_t> file(data, data + size);
  sound::SmfSong song;
  if (!sound::ParseSmf(file.data(), file.size(), kRate, &song)) {
    fuzz::Check(song.events.empty() && song.trackCount == 0, "a refused file left events behind");
    return 0;
  }
  fuzz::Check(song.format == 0 || song.format == 1, "format neither 0 nor 1");
  fuzz::Check(song.trackCount >= 1, "a song without tracks");
  for (std::size_t i = 0; i < song.events.size(); ++i) {
    const sound::SmfEvent& e = song.events[i];
    fuzz::Check(e.status >= 0x80 && e.status <= 0xEF, "not a channel message");
    fuzz::Check(e.data1 < 0x80 && e.data2 < 0x80, "a data byte with its top bit set");
    fuzz::Check(e.tick <= song.endTick && e.sample <= song.endSample, "an event after the end");
    if (i > 0) {
      fuzz::Check(song.events[i - 1].tick <= e.tick && song.events[i - 1].sample <= e.sample,
                  "events out of time order");
    }
  }

  static sound::FallbackSynth synth;
  synth.Reset();
  std::int16_t out[2 * kFramesBetweenEvents];
  for (std::size_t i = 0; i < song.events.size() && i < kMaxEventsPlayed; ++i) {
    const sound::SmfEvent& e = song.events[i];
    synth.Message(e.status, e.data1, e.data2);
    synth.Render(out, kFramesBetweenEvents);
  }
  synth.ReleaseAll();
  synth.Render(out, kFramesBetweenEvents);
  fuzz::Check(synth.ActiveVoices() >= 0 && synth.ActiveVoices() <= sound::FallbackSynth::kVoices,
              "voice count out of range");
  return 0;
}
