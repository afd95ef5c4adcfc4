// Starting SDL's video: a real display or none.
#pragma once

namespace platform::sdl {

// Starts SDL's video and events on a real display. SDL's stand-ins that show
// nothing ("offscreen", "dummy") are used only when SDL_VIDEODRIVER names
// them. False, with one line on standard error, when there is no display.
bool StartVideo();

}  // namespace platform::sdl
