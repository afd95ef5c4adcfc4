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
  // A dark core with the board's pale splinters and torn paper standing out
  // around it in a star: on a target face the core reads as the hole, on
  // the night between the targets the splinters still show where the shot
  // went.
  Canvas c(7, 7);
  c.Grid(0, 0,
         {
             "...s...",
             ".c.p.c.",
             "..bkb..",
             "spkkkps",
             "..bkb..",
             ".c.p.c.",
             "...s...",
         },
         {{'k', pal::kBlack}, {'b', pal::kUmber}, {'p', pal::kCream}, {'s', pal::kTan}, {'c', pal::kSand}});
  return c;
}

}  // namespace assetgen
