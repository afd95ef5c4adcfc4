// What the game reports about itself to a recording run: the scripted runner
// writes these into its trace; the real game ignores them.
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

// A buffer of a wave was started.
void LogSoundStarted(int wave, const char* name, int buffer);

// A piece of music was started by the game, or stopped while playing.
void LogMusicPlay(const char* name, int loop);
void LogMusicStop();

// The settings file was written with these bytes.
void LogSettingsSaved(const unsigned char* bytes, std::size_t count);

// One idle pass of the main loop is done: `now` is the timer reading it took
// first, `deltaTime` what it made of it, `scene` and `entry` what the scene
// function was called with.
void IdlePassDone(std::uint32_t now, float deltaTime, int scene, int entry);

}  // namespace platform
