/*
 * Places a whole picture or a single digit cell through DrawObject, taking the source size from
 * the sprite.
 */
#include "game/scene_draw.h"

#include "game/digits.h"
#include "graphics/blit.h"
#include "graphics/sprite.h"

void DrawWhole(Sprite& image, int x, int y) {
  DrawObject(x, y, image.GetObjectNo(), 0, 0, image.GetWidth(), image.GetHeight(), 0);
}

void DrawDigit(Sprite& strip, int cellWidth, int digit, int x, int y) {
  int left = DigitCellLeft(digit, cellWidth);
  // The source is given by its edges, so the right one is left + cellWidth.
  DrawObject(x, y, strip.GetObjectNo(), left, 0, left + cellWidth, strip.GetHeight(), 0);
}
