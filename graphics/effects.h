// Per-pixel effects drawn by the processor onto the back buffer. Source
// pixels of value 0 are transparent; the colour key plays no part. Each
// returns 1 when it ran (also when clipping left nothing to draw) and 0 when
// a surface could not be had.
#pragma once

// Half the object plus half of what is already there.
int DrawObjectHalf(int x, int y, int object, int srcLeft, int srcTop, int srcRight, int srcBottom);

// Each field: trunc(dest x (1 - alpha) + source x alpha).
int DrawObjectAlpha(int x, int y, float alpha, int object, int srcLeft, int srcTop, int srcRight,
                    int srcBottom);

// Each field: trunc(source x brightness); the destination is not read.
int DrawObjectBright(int x, int y, float brightness, int object, int srcLeft, int srcTop,
                     int srcRight, int srcBottom);
