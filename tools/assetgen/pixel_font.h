// The game's small lettering: a 5 x 7 pixel font (capitals, digits and a few
// signs), drawn plain or bold (each stroke doubled to the right).
#pragma once

#include <string>

#include "canvas.h"

namespace assetgen {

constexpr int kFontHeight = 7;

// Width in pixels of text drawn with DrawText, without a trailing gap.
int TextWidth(const std::string& text, bool bold, int spacing = 1);

// Draws text with its top-left corner at (x, y). '<' and '>' are arrows.
void DrawText(Canvas& canvas, int x, int y, const std::string& text, Rgb colour, bool bold,
              int spacing = 1);

// The same with a shadow one pixel down and to the right.
void DrawShadowText(Canvas& canvas, int x, int y, const std::string& text, Rgb colour, Rgb shadow,
                    bool bold, int spacing = 1);

}  // namespace assetgen
