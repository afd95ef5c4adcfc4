// What the SDL sound device reports about itself, for measuring it.
#pragma once

namespace sdl {

// Frames of the buffer SDL obtained for the open device (its callback's
// size); 0 when no device is open.
int AudioDeviceFrames();

}  // namespace sdl
