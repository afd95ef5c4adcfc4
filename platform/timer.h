// Time as the game measures it.
#pragma once

#include <cstdint>

namespace platform {

// The millisecond timer: a monotonic count that wraps at 32 bits.
std::uint32_t TimerMs();

// One turn of a busy wait on TimerMs(); gives the platform a chance to let
// time pass without handling any window message.
void BusyWaitTurn();

// The seed the game's random numbers start from: the calendar time in seconds
// on a real machine, a fixed value in scripted runs.
unsigned RandomSeed();

}  // namespace platform
