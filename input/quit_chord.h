// A deliberate chord on a controller: Back and Start (buttons 7 and 8) held
// together for a second do what Escape does, so a player with only a pad in
// hand can leave the game.
#pragma once

#include <cstdint>

constexpr std::uint32_t kQuitChordMs = 1000;

// Called with each read of joystick slot 0..5: whether its buttons 7 and 8
// are down now. Once both have been down for kQuitChordMs the window gets
// Escape's key messages, once until the chord is let go.
void WatchQuitChord(int slot, bool back, bool start);
