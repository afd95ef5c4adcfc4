// The display: the back buffer every frame is drawn on, the built-in objects
// "Buffer" and "Screen", and the pixel format the software effects use.
#pragma once

#include "graphics/rect.h"
#include "graphics/surface.h"

// 1 when the display is up, 0 after an error box. The display alone: the
// shell starts the sound, the music and the joysticks once it is up
// (StartSoundAndInput).
int InitDisplay(int width, int height, int memoryMode);

// Releases every object, the back buffer and the screen, gives the desktop
// back and minimises the window. Without a display it only minimises.
void ReleaseDisplay();

// True from the moment InitDisplay got hold of the display device (even if
// a later step failed) until ReleaseDisplay. Message boxes are shown over
// the display while it exists.
bool DisplayExists();

extern int ScreenWidth;   // 320
extern int ScreenHeight;  // 240

// Field layout of the back buffer: lowest bit of each field and the field's
// mask shifted down to bit 0; HalfMask keeps the upper bits of every field
// after a shift right by one (0x7BEF for 5-6-5, 0x3DEF for 5-5-5).
extern int RedShift, GreenShift, BlueShift;
extern int RedMax, GreenMax, BlueMax;
extern int HalfMask;

// Where the present step puts the back buffer on the screen (the window's
// client origin and the screen size; rewritten on every window move), and
// the part of the back buffer it shows.
extern Rect PresentRect;
extern Rect PresentSourceRect;

// The surface every drawing operation works on; null without a display.
extern Surface* BackBuffer;

// The pixel format InitDisplay gives the back buffer and every object:
// 5-6-5 unless set otherwise before InitDisplay (the tests also run 5-5-5).
void SetDisplayPixelFormat(const PixelFormat& format);
const PixelFormat& DisplayPixelFormat();

// Reads the field shifts, maxima and HalfMask of a pixel format into the
// globals above; InitDisplay does this for the back buffer.
void ProbePixelFormat(const PixelFormat& format);
