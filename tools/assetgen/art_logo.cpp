// The logo: the kestrel in a ring of bulbs above the name, on black (black
// is left out when the logo is faded in, so the ring and the bird float on
// the dark screen).
#include <cmath>

#include "art.h"
#include "palette.h"
#include "pixel_font.h"

namespace assetgen {

Canvas DrawLogo() {
  const int w = 240, h = 150;
  Canvas c(w, h, pal::kBlack);
  constexpr double kPi = 3.14159265358979323846;
  // A ring of bulbs behind the bird.
  const double cx = w / 2.0, cy = 46, r = 40;
  c.Ellipse(cx, cy, r + 2.5, r + 2.5, pal::kMaroon);
  c.Ellipse(cx, cy, r - 2.5, r - 2.5, pal::kBlack);
  c.Ellipse(cx, cy, r - 3.5, r - 3.5, pal::kNight);
  c.Ellipse(cx, cy, r - 5.5, r - 5.5, pal::kBlack);
  for (int i = 0; i < 24; ++i) {
    double a = 2 * kPi * i / 24;
    double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
    c.Disk(x, y, 2.2, i % 2 ? pal::kOrange : pal::kGold);
    c.Set(static_cast<int>(x), static_cast<int>(y) - 1, pal::kCream);
  }
  Canvas bird = DrawEmblem(112);
  c.Paste(bird, (w - bird.Width()) / 2, 20);
  Canvas word = DrawTitleLettering();
  c.Paste(word, (w - word.Width()) / 2, 94);
  const char* line = "SHOOTING GALLERY";
  DrawText(c, (w - TextWidth(line, false, 2)) / 2, 134, line, pal::kSky, false, 2);
  // Black is the transparent value of the fade; the outline of the letters
  // stays black as well and so melts into the screen.
  //
  // The fade draws the logo at a brightness that can end a little above
  // 1.0 (several fade steps in one slow pass), and a colour field pushed
  // past its top spills into its neighbour. Painted a shade below full
  // scale, no field can reach the top below a brightness of about 1.06.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) c.Set(x, y, Shade(c.Get(x, y), 0.95));
  return c;
}

}  // namespace assetgen
