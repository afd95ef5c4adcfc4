// Loading a sound effect into the wave table.
#pragma once

// Loads the wave `name` (relative to the program's directory; also the name
// of the built-in resource tried when the file cannot be read) into the
// lowest free slot with |mix| buffers (0 to MaxMix). A mix of 2 or more also
// lets PlayWave channel -2 reset the wave. Returns the wave number; 0 without
// a sound device, and 0 after an error box on any failure.
int LoadWave(const char* name, int mix);
