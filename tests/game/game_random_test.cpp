// The gallery's generator must give glibc's rand() sequence for every seed,
// so that replays recorded on Linux hold on other systems.
#include <gtest/gtest.h>

#include <cstdlib>

#include "game/game_random.h"

#if defined(__GLIBC__)
TEST(GameRandom, SameSequenceAsGlibcRand) {
  const unsigned seeds[] = {0u, 1u, 2u, 42u, 127773u, 2147483647u, 2147483648u,
                            3000000000u, 4294967295u, 1766233641u};
  for (unsigned seed : seeds) {
    std::srand(seed);
    game_random::Seed(seed);
    for (int i = 0; i < 2000; ++i) {
      ASSERT_EQ(game_random::Next(), std::rand()) << "seed " << seed << ", draw " << i;
    }
  }
}
#endif

TEST(GameRandom, KnownValuesOfSeedOne) {
  // The first draws after srand(1) on glibc.
  game_random::Seed(1);
  EXPECT_EQ(game_random::Next(), 1804289383);
  EXPECT_EQ(game_random::Next(), 846930886);
  EXPECT_EQ(game_random::Next(), 1681692777);
}
