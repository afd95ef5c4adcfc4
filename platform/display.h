// The screen the game's frames are shown on.
//
// The game composes each 320 x 240 frame in memory (16-bit pixels, 5-6-5) and
// hands it over once per pass, right after the wait for the vertical blank.
#pragma once

#include <cstdint>

namespace platform {

// How taking the screen went; each failure names the step that failed.
enum class DisplayOpenResult {
  kOk,
  kNoDevice,      // no display device could be used
  kNoFullScreen,  // the screen could not be taken over
  kNoMode,        // the picture size could not be set up
  kNoScreen,      // the visible surface could not be made
};

// Takes the screen for frames of width x height pixels.
DisplayOpenResult OpenDisplay(int width, int height);

// Gives the screen back to the desktop. Harmless when nothing is open.
void CloseDisplay();

// Returns when the next vertical blank of the display begins. False when the
// wait is not possible; the frame is then not shown.
bool WaitForVerticalBlank();

// Shows a frame: width x height pixels in 5-6-5, pitch in pixels.
void ShowFrame(const std::uint16_t* pixels, int width, int height, int pitch);

// False once nothing drawn from now on can be seen: a scripted run with no
// frame left to write. The drawing then leaves the back buffer alone (the
// game never reads its pixels); a screen always says true.
bool FramesSeen();

}  // namespace platform
