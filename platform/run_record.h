// What the program was asked to do with the game's run besides playing it:
// record it into a replay file, or replay one instead of reading the devices.
#pragma once

namespace platform {

// The replay file the run is recorded into; nullptr for none.
const char* RecordPath();

// The replay file the run plays instead of reading its devices; nullptr for none.
const char* ReplayPath();

// Whether a replayed run is watched by a person: at its recorded pace, with
// Escape (or closing the window) ending it. Otherwise it runs as fast as the
// platform's clock allows.
bool ReplayWatched();

// The name recordings of this platform carry ("linux", "windows", "web").
const char* PlatformName();

// The game's version, as recordings carry it.
const char* GameVersion();

// A recording or a replay cannot go on: says why (one line, for a person)
// and ends the program with exit status 2.
[[noreturn]] void ReplayFailed(const char* reason);

}  // namespace platform
