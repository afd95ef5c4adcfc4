// The --audio file of a scripted run: the mixer rendered over virtual time.
#include <gtest/gtest.h>

#include "platform/headless/audio_out.h"
#include "platform/headless/run_state.h"
#include "sound/wave_load.h"
#include "sound/wave_table.h"
#include "sound_support.h"

namespace {

using namespace soundtest;

// Plays a three-sample wave during a scripted run and checks the resulting file sample by sample.
// The fixture writes and loads the wave, plays it while it moves the virtual clock on by
// milliseconds, and closes the output last; after that a test reads the file back and compares
// header and samples. The two tests differ in whether the script has a sound device, and both
// expect the same length.
struct WavFile {
  Bytes header;
  std::vector<int> samples;  // interleaved left/right
};

// Samples start after 44 header bytes; a shorter file gives a cut header and no samples, so a test
// fails on a comparison.
WavFile ReadWav(const std::string& path) {
  const std::string text = ReadText(path);
  WavFile wav;
  wav.header.assign(text.begin(), text.begin() + std::min<std::size_t>(44, text.size()));
  for (std::size_t i = 44; i + 1 < text.size(); i += 2) {
    // Low byte first, and the cast restores the sign: 0xE0 0xB1 gives 0xB1E0, which is -20000.
    wav.samples.push_back(static_cast<std::int16_t>(static_cast<std::uint8_t>(text[i]) |
                                                    static_cast<std::uint8_t>(text[i + 1]) << 8));
  }
  return wav;
}

Bytes ExpectedHeader(std::uint32_t frames) {
  Bytes h = {'R', 'I', 'F', 'F'};
  // The 36 are WAVE (4), the format chunk (24) and the data chunk's id and size (8); 661 frames
  // give 2644 data bytes and 2680 here.
  Put32(h, 36 + frames * 4);
  const Bytes rest = Cat({Bytes{'W', 'A', 'V', 'E'}, Chunk("fmt ", Format(1, 2, 44100, 16))});
  h.insert(h.end(), rest.begin(), rest.end());
  h.insert(h.end(), {'d', 'a', 't', 'a'});
  Put32(h, frames * 4);
  return h;
}

class AudioOut : public ::testing::Test {
 protected:
  void Run(bool soundOn) {
    headless::FinishAudioOut();  // whatever an earlier test left open
    headless::Script script;
    script.clock = 4000000000u;  // the file counts from the run's start, not from 0
    script.soundOn = soundOn;
    headless::Options options;
    options.appDir = dir_.Path();
    options.audioPath = dir_.Path() + "/out.wav";
    headless::SetRun(script, options);
    std::system(("mkdir -p '" + dir_.Path() + "/Wav'").c_str());
    dir_.Write("Wav/Tick.wav", PcmWave(1, 44100, 16, Samples16({10000, -20000, 30000})));
    SoundEnabled = 0;
    InitSound();
    ResetWaveTable();
    const int w = LoadWave("Wav\\Tick.wav", 1);
    headless::AdvanceClock(10);  // 441 frames of silence
    PlayWave(w, -1);
    headless::AdvanceClock(1);   // 11.0 ms: 485 frames in all (44.1 carried)
    headless::AdvanceClock(1);   // 529
    ReleaseSound();
    // Time passes without buffers too: 15 ms are 661.5 frames, and the half is not written.
    headless::AdvanceClock(3);   // 661
    headless::FinishAudioOut();
  }

  ScratchDir dir_;
};

TEST_F(AudioOut, WaveSoundsAtTheFrameOfItsVirtualTime) {
  Run(true);
  const WavFile wav = ReadWav(dir_.Path() + "/out.wav");
  EXPECT_EQ(wav.header, ExpectedHeader(661));
  ASSERT_EQ(wav.samples.size(), 2u * 661);
  for (int frame = 0; frame < 661; ++frame) {
    const int expected = frame == 441 ? 10000 : frame == 442 ? -20000 : frame == 443 ? 30000 : 0;
    ASSERT_EQ(wav.samples[2 * frame], expected) << frame;
    ASSERT_EQ(wav.samples[2 * frame + 1], expected) << frame;
  }
  EXPECT_EQ(SoundEnabled, 1);
}

TEST_F(AudioOut, WithoutADeviceTheFileIsSilence) {
  Run(false);
  EXPECT_EQ(SoundEnabled, 0);
  const WavFile wav = ReadWav(dir_.Path() + "/out.wav");
  EXPECT_EQ(wav.header, ExpectedHeader(661));
  EXPECT_EQ(wav.samples, std::vector<int>(2 * 661, 0));
}

}  // namespace
