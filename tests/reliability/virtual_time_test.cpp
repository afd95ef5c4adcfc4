// The headless runner's cost follows its passes, not its virtual time: a
// wait of 49 days and a refresh of once a second finish at once without
// `--audio`, where the mixer moves on without making samples; and with or
// without `--audio` a run's trace is the same record for record (the music's
// repeats, its notifications and every sound's end come at the same pass).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "headless_process.h"

namespace reliability {
namespace {

constexpr const char* kSoundfont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

bool HaveSoundfont() { return std::string(ReadFileBytes(kSoundfont).substr(0, 4)) == "RIFF"; }

// A whole game with the music on and a long absence in the middle of a round.
std::string GameWithAbsence(const std::string& settings, unsigned absenceMs) {
  return settings + OneGameScript(4000) + "at 1500 deactivate " + std::to_string(absenceMs) + "\n";
}

class VirtualTime : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    if (GetParam() && !HaveSoundfont()) GTEST_SKIP() << "no soundfont at " << kSoundfont;
    dir_ = MakeTempDir("virtual-time");
    ASSERT_FALSE(dir_.empty());
  }
  void TearDown() override {
    if (!dir_.empty()) RemoveTree(dir_);
  }
  std::string Settings() const { return GetParam() ? std::string("soundfont ") + kSoundfont + "\n" : ""; }
  std::string dir_;
};

TEST_P(VirtualTime, FortyNineDaysAwayCostNoMoreThanASecond) {
  HeadlessResult run = RunHeadless(GameWithAbsence(Settings(), 4294967295u), dir_);
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(Field(LastPass(run), "pass"), 3999);
  EXPECT_EQ(Events(run, "exit").size(), 1u);
}

TEST_P(VirtualTime, ARefreshOfOnceASecondRunsItsPasses) {
  HeadlessResult run = RunHeadless(Settings() + "refresh 1\nat 5000 end\n", dir_);
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(Field(LastPass(run), "pass"), 5000);
}

TEST_P(VirtualTime, RecordingTheAudioChangesNoRecordOfTheTrace) {
  const std::string script = GameWithAbsence(Settings(), 7000);
  HeadlessResult silent = RunHeadless(script, dir_);
  HeadlessResult recorded = RunHeadless(script, dir_, {"--audio", dir_ + "/run.wav"});
  ASSERT_EQ(silent.exitCode, 0) << silent.errors;
  ASSERT_EQ(recorded.exitCode, 0) << recorded.errors;
  EXPECT_GT(ReadFileBytes(dir_ + "/run.wav").size(), 44u * 100000);
  ASSERT_EQ(silent.trace.size(), recorded.trace.size());
  for (std::size_t i = 0; i < silent.trace.size(); ++i) ASSERT_EQ(silent.trace[i], recorded.trace[i]) << "record " << i;
}

INSTANTIATE_TEST_SUITE_P(BothMusicPaths, VirtualTime, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Synthesizer" : "Sequencer"); });

}  // namespace
}  // namespace reliability
