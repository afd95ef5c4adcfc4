#include "game/game_random.h"

#include <cstdint>

namespace game_random {
namespace {

// A lagged Fibonacci generator x[n] = x[n-31] + x[n-3] (mod 2^32) over 31
// words of state, filled from the seed by the Park-Miller generator and run
// 310 steps before the first number is handed out. Each number drops the
// lowest bit of the sum.
constexpr int kDegree = 31;
constexpr int kSeparation = 3;

std::int32_t state[kDegree];
int front = kSeparation;  // index of the word that receives the sum
int rear = 0;             // index of the word added to it

std::int32_t Step() {
  const std::uint32_t sum =
      static_cast<std::uint32_t>(state[front]) + static_cast<std::uint32_t>(state[rear]);
  state[front] = static_cast<std::int32_t>(sum);
  front = (front + 1) % kDegree;
  rear = (rear + 1) % kDegree;
  return static_cast<std::int32_t>(sum >> 1);
}

struct Initial {
  Initial() { Seed(1); }
} initial;  // an unseeded sequence starts as srand(1) would

}  // namespace

void Seed(unsigned seed) {
  if (seed == 0) seed = 1;
  std::int32_t word = static_cast<std::int32_t>(seed);
  state[0] = word;
  for (int i = 1; i < kDegree; ++i) {
    // 16807 * word mod (2^31 - 1) without overflow (Schrage's method).
    const std::int32_t hi = word / 127773;
    const std::int32_t lo = word % 127773;
    word = 16807 * lo - 2836 * hi;
    if (word < 0) word += 2147483647;
    state[i] = word;
  }
  front = kSeparation;
  rear = 0;
  for (int i = 0; i < kDegree * 10; ++i) Step();
}

int Next() { return Step(); }

}  // namespace game_random
