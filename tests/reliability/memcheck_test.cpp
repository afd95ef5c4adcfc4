// Valgrind's memcheck over kestravo-headless: one whole game on the built-in
// sequencer, and the start of a game on the soundfont synthesizer. No invalid
// read or write, no use of uninitialised memory, nothing leaked (what the
// system libraries keep for good is listed in valgrind.supp). The sanitized
// build checks the same through its own instrumentation, which cannot run
// under valgrind, so there the test stands aside.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <ostream>
#include <string>

#include "headless_process.h"

#if defined(__SANITIZE_ADDRESS__)
#define KESTRAVO_INSTRUMENTED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KESTRAVO_INSTRUMENTED 1
#endif
#endif

namespace reliability {
namespace {

constexpr const char* kSoundfont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

struct Case {
  const char* name;
  std::string script;
  bool needsSoundfont;
  bool wholeGame;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class MemcheckTest : public ::testing::TestWithParam<Case> {};

TEST_P(MemcheckTest, IsClean) {
#ifdef KESTRAVO_INSTRUMENTED
  GTEST_SKIP() << "the sanitizers check this build";
#endif
  const Case& c = GetParam();
  if (std::system("valgrind --version >/dev/null 2>&1") != 0) GTEST_SKIP() << "valgrind is not installed";
  if (c.needsSoundfont && access(kSoundfont, R_OK) != 0) GTEST_SKIP() << "no soundfont " << kSoundfont;
  const std::string suppressions = std::string(KESTRAVO_RELIABILITY_DIR) + "/valgrind.supp";
  const std::string dir = MakeTempDir("memcheck");
  HeadlessResult run = RunHeadless(c.script, dir, {}, {},
                                   {"valgrind", "-q", "--error-exitcode=99", "--leak-check=full",
                                    "--errors-for-leak-kinds=definite,indirect,possible",
                                    "--suppressions=" + suppressions});
  RemoveTree(dir);
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  if (c.wholeGame) {
    EXPECT_TRUE(PlayedAGame(run));
  }
  EXPECT_EQ(Events(run, "music").size(), c.wholeGame ? 3u : 1u);  // play, stop, play
  EXPECT_EQ(Events(run, "exit").size(), 1u);
}

std::string SoundfontStart() {
  // Into the gallery, where the music starts, and a few seconds of it.
  return std::string("soundfont ") + kSoundfont +
         "\nat 120 down Z\nat 122 up Z\nat 300 down Z\nat 302 up Z\nat 900 down ESCAPE\n";
}

INSTANTIATE_TEST_SUITE_P(Runs, MemcheckTest,
                         ::testing::Values(Case{"WholeGame", OneGameScript(), false, true},
                                           Case{"SoundfontSynthesizer", SoundfontStart(), true, false}),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace reliability
