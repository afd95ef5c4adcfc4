// Clearing the back buffer and the colour-keyed draw of objects onto it.
#pragma once

#include "graphics/rect.h"

// The clip rectangle of the software effects; (0, 0, 320, 240).
extern Rect ClipRect;
void SetClipRect(int left, int top, int right, int bottom);

// Fills the back buffer with 0 (black). kDrawOk, or kDrawFailed without a
// back buffer.
int ClearScreen();

// Draws the part (srcLeft, srcTop)-(srcRight, srcBottom) of an object with
// its top-left pixel at (x, y), unscaled, leaving out pixels of the object's
// colour-key value and whatever falls outside the screen. mode is 0.
void DrawObject(int x, int y, int object, int srcLeft, int srcTop, int srcRight, int srcBottom,
                int mode);
