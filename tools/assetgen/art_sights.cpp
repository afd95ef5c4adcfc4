// The cross-hair and the bullet hole. Both have odd sizes so that their
// middle pixel is the point the game centres them on.
#include <cmath>

#include "art.h"
#include "palette.h"

namespace assetgen {

Canvas DrawCursor() {
  const int size = 15, mid = 7;
  Canvas c(size, size);
  // Ring.
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      double r = std::hypot(x - mid, y - mid);
      if (r >= 4.6 && r < 5.6) c.Set(x, y, pal::kWhite);
    }
  // Four ticks reaching in from the edges, leaving the centre open.
  for (int i = 1; i <= 4; ++i) {
    c.Set(mid, i, pal::kWhite);
    c.Set(mid, size - 1 - i, pal::kWhite);
    c.Set(i, mid, pal::kWhite);
    c.Set(size - 1 - i, mid, pal::kWhite);
  }
  c.Set(mid, mid, pal::kScarlet);
  c.Outline(pal::kNight, true);
  // The outline of the centre dot should not close the gap around it.
  for (int y = mid - 1; y <= mid + 1; ++y)
    for (int x = mid - 1; x <= mid + 1; ++x)
      if (x != mid || y != mid) c.Set(x, y, kKey);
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
