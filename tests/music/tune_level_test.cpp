// The gallery's own tune plays at the same loudness on both music paths,
// the level the sound effects are balanced against (about -23 dBFS RMS; see
// the effects' test in tests/assets).
#include <gtest/gtest.h>
#include <unistd.h>

#include "music/music_support.h"

namespace {

using namespace musictest;

// The build tree's root, where the build wrote Midi/001.mid: the folder above
// the one holding this test program.
std::string BuildRoot() {
  char buf[4096];
  ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return ".";
  std::string exe(buf, static_cast<std::size_t>(n));
  std::string dir = exe.substr(0, exe.rfind('/'));
  return dir.substr(0, dir.rfind('/'));
}

class TuneLevel : public MusicRun, public ::testing::WithParamInterface<const char*> {
 protected:
  // The loudness of ten seconds of the tune from its second second on, in dBFS.
  double Loudness() {
    const std::string tune = ReadText(BuildRoot() + "/Midi/001.mid");
    EXPECT_GT(tune.size(), 100u);
    std::ofstream(dir_ + "/Midi/001.mid", std::ios::binary).write(tune.data(), std::streamsize(tune.size()));
    PlayMidi("Midi\\001.mid", 1);
    Run(11000);
    return 20 * std::log10(Rms(Audio(), 1.0, 11.0) / 32768.0);
  }
};

TEST_P(TuneLevel, IsAboutMinus23Dbfs) {
  const std::string soundfont = GetParam();
  if (!soundfont.empty() && !FileExists(soundfont.c_str())) GTEST_SKIP() << "no soundfont at " << soundfont;
  Start(soundfont);
  const double loudness = Loudness();
  EXPECT_GT(loudness, -26.0);
  EXPECT_LT(loudness, -20.0);
}

INSTANTIATE_TEST_SUITE_P(Paths, TuneLevel, ::testing::Values("", kSmallSoundfont),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return std::string(info.param).empty() ? "BuiltInSynthesizer" : "Soundfont";
                         });

}  // namespace
