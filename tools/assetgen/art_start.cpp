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

Canvas DrawStartPrompt() {
  using namespace layout;
  Canvas c(kStartWidth, kStartHeight, StartBandColour());
  const char* text = "PRESS START";
  int x = (kStartWidth - TextWidth(text, true)) / 2;
  int y = (kStartHeight - kFontHeight) / 2;
  DrawText(c, x + 1, y + 1, text, pal::kWine, true);
  DrawText(c, x, y, text, pal::kYellow, true);
  // Warm lower half of the letters.
  for (int j = y + 4; j < y + kFontHeight; ++j)
    for (int i = 0; i < kStartWidth; ++i)
      if (c.Get(i, j) == pal::kYellow) c.Set(i, j, pal::kGold);
  // Small bulbs either side.
  for (int side : {3, kStartWidth - 6}) c.Grid(side, 5, {".o.", "oyo", ".o."}, {{'o', pal::kOrange}, {'y', pal::kCream}});
  return c;
}

}  // namespace assetgen
