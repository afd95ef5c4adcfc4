// Valgrind's memcheck over one whole game of kestravo-headless: no invalid
// read or write, no use of uninitialised memory, nothing leaked. The
// sanitized build checks the same through its own instrumentation, which
// cannot run under valgrind, so there the test stands aside.
#include <gtest/gtest.h>

#include <cstdlib>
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

TEST(Memcheck, OneWholeGameIsClean) {
#ifdef KESTRAVO_INSTRUMENTED
  GTEST_SKIP() << "the sanitizers check this build";
#endif
  if (std::system("valgrind --version >/dev/null 2>&1") != 0) GTEST_SKIP() << "valgrind is not installed";
  const std::string dir = MakeTempDir("memcheck");
  // The run is the program itself under valgrind: the script's directory,
  // the working directory and the trace are as for any other run.
  HeadlessResult run = RunHeadless(OneGameScript(), dir, {}, {}, {"valgrind", "-q", "--error-exitcode=99",
      "--leak-check=full", "--errors-for-leak-kinds=definite,indirect,possible"});
  RemoveTree(dir);
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_TRUE(PlayedAGame(run));
  EXPECT_EQ(Events(run, "exit").size(), 1u);
}

}  // namespace
}  // namespace reliability
