// The start prompt, on the title's dark band. It is drawn two ways: mixed
// half and half with the band while it blinks, and solid after the press.
// Its background is exactly the band's colour (with even colour fields, so
// the half mix of band over band is the band again): in both ways only the
// lettering changes.
#include "art.h"
#include "palette.h"
#include "pixel_font.h"

namespace assetgen {

Rgb StartBandColour() { return Snap565(32, 8, 48); }

// "PRESS [Z] TO START", the Z on a little key cap, so a player at the
// keyboard knows which key starts the game.
Canvas DrawStartPrompt(const std::string& key) {
  using namespace layout;
  Canvas c(kStartWidth, kStartHeight, StartBandColour());
  const char* before = "PRESS";
  const char* after = "TO START";
  const int cap = kKeyCapWidth, gap = 4;
  const int width = TextWidth(before, false) + gap + cap + gap + TextWidth(after, false);
  int x = (kStartWidth - width) / 2;
  const int y = (kStartHeight - kFontHeight) / 2;
  auto words = [&](int at, const char* text) {
    DrawText(c, at + 1, y + 1, text, pal::kWine, false);
    DrawText(c, at, y, text, pal::kYellow, false);
    for (int j = y + 4; j < y + kFontHeight; ++j)
      for (int i = at; i < at + TextWidth(text, false); ++i)
        if (c.Get(i, j) == pal::kYellow) c.Set(i, j, pal::kGold);
  };
  words(x, before);
  x += TextWidth(before, false) + gap;
  DrawKeyCap(c, x, y, key);
  x += cap + gap;
  words(x, after);
  return c;
}

}  // namespace assetgen
