// The desktop and window icon: the kestrel on a round night-blue badge
// ringed with bulbs. Outside the badge the icon is transparent. Each size
// is drawn for its own pixels: the bulbs thin out and the bird gets simpler
// as the badge shrinks, so that the small icons of menus and panels stay
// sharp instead of being a blurred copy of the large one.
#include <cmath>

#include "art.h"
#include "palette.h"

namespace assetgen {
namespace {

constexpr double kPi = 3.14159265358979323846;

// The badge: an umber rim, the red band, a brass line inside it and the
// night-blue field, with `bulbs` lights on the band (none below 2).
void DrawBadge(Canvas& c, double band, double brass, int bulbs, double bulbRadius) {
  const double c0 = c.Width() / 2.0, outer = c0 - 0.5;
  c.Disk(c0, c0, outer, pal::kUmber);
  c.Disk(c0, c0, outer - 1, pal::kRed);
  c.Disk(c0, c0, outer - 1 - band, pal::kBrass);
  c.Disk(c0, c0, outer - 1 - band - brass, pal::kNight);
  for (int i = 0; i < bulbs; ++i) {
    const double a = 2 * kPi * i / bulbs, r = outer - 0.5 - band / 2;
    const double x = c0 + r * std::cos(a), y = c0 + r * std::sin(a);
    if (bulbRadius > 0)
      c.Disk(x, y, bulbRadius, i % 2 ? pal::kYellow : pal::kCream);
    else
      c.Set(static_cast<int>(x), static_cast<int>(y), i % 2 ? pal::kYellow : pal::kCream);
  }
}

// The smallest kestrel: head, spread wings and tail in 9 x 9 pixels.
Canvas DrawTinyKestrel() {
  Canvas c(9, 9);
  c.Grid(0, 0,
         {
             "d.......d",
             "dd.sss.dd",
             ".ddsysdd.",
             ".ttcwctt.",
             "..ttctt..",
             "...ccc...",
             "...sss...",
             "..sssss..",
             "...www...",
         },
         {{'d', pal::kBrown},
          {'t', pal::kTan},
          {'s', pal::kSilver},
          {'w', pal::kCream},
          {'y', pal::kGold},
          {'c', pal::kSand}});
  return c;
}

}  // namespace

Canvas DrawIcon() {
  const int size = 64;
  const double c0 = size / 2.0;
  Canvas c(size, size);
  c.Disk(c0, c0, 31.5, pal::kUmber);
  c.Disk(c0, c0, 30.5, pal::kRed);
  c.Disk(c0, c0, 26.5, pal::kBrass);
  c.Disk(c0, c0, 25.5, pal::kNight);
  for (int i = 0; i < 16; ++i) {
    double a = 2 * kPi * i / 16;
    double x = c0 + 28.5 * std::cos(a), y = c0 + 28.5 * std::sin(a);
    c.Disk(x, y, 1.8, i % 2 ? pal::kYellow : pal::kCream);
  }
  Canvas bird = DrawEmblem(50);
  c.Paste(bird, (size - bird.Width()) / 2, (size - bird.Height()) / 2 + 1);
  return c;
}

Canvas DrawIcon(int size) {
  if (size >= 64) return DrawIcon();
  Canvas c(size, size);
  Canvas bird;
  int lower = 0;  // how far the bird sits below the middle
  if (size >= 40) {
    DrawBadge(c, 3, 1, 12, 1.4);
    bird = DrawEmblem(36);
  } else if (size >= 28) {
    DrawBadge(c, 2, 1, 8, 0);
    bird = DrawEmblem(24);
  } else if (size >= 20) {
    DrawBadge(c, 2, 0, 8, 0);
    bird = DrawShotIcon();
  } else {
    DrawBadge(c, 1, 0, 0, 0);
    bird = DrawTinyKestrel();
    lower = 1;  // the wing tips inside the band
  }
  c.Paste(bird, (size - bird.Width()) / 2, (size - bird.Height()) / 2 + lower);
  return c;
}

}  // namespace assetgen
