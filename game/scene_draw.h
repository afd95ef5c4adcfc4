// Drawing helpers the scenes share: whole pictures and strip digits, all
// with the plain colour-keyed draw.
#pragma once

class Sprite;

// The whole picture, its top-left corner at (x, y).
void DrawWhole(Sprite& image, int x, int y);

// Digit 0..9 of a strip whose cells are cellWidth pixels wide, the strip's
// full height, its top-left corner at (x, y).
void DrawDigit(Sprite& strip, int cellWidth, int digit, int x, int y);
