// The cross-hair and the bullet hole. Both have odd sizes so that their
// middle pixel is the point the game centres them on.
#include <cmath>

#include "art.h"
#include "palette.h"

namespace assetgen {

Canvas DrawCursor() {
  const int size = 15, mid = 7;
  Canvas c(size, size);
  // A thin ring with ticks outside it and inside it on the four axes, the
  // middle left open around a red dot.
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      double r = std::hypot(x - mid, y - mid);
      if (r >= 4.5 && r < 5.5) c.Set(x, y, pal::kWhite);
    }
  for (int d : {1, 2, 3, 11, 12, 13}) {
    c.Set(mid, d, pal::kWhite);
    c.Set(d, mid, pal::kWhite);
  }
  c.Set(mid, mid, pal::kScarlet);
  c.Outline(pal::kNight, false);
  return c;
}

Canvas DrawHole() {
  // Dark core, a scorched ring and light splinters where the board split.
  return [] {
    Canvas c(7, 7);
    c.Grid(0, 0,
           {
               "..s.s..",
               ".sbbbl.",
               "sbkkkbs",
               ".bkkkb.",
               "sbkkkbl",
               ".lbbbs.",
               "..s.l..",
           },
           {{'k', pal::kBlack}, {'b', pal::kUmber}, {'s', pal::kSand}, {'l', pal::kCream}});
    return c;
  }();
}

}  // namespace assetgen
