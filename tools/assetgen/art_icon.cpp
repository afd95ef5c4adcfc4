// The window icon: the kestrel on a round night-blue badge ringed with
// bulbs. Outside the badge the icon is transparent.
#include <cmath>

#include "art.h"
#include "palette.h"

namespace assetgen {

Canvas DrawIcon() {
  constexpr double kPi = 3.14159265358979323846;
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

}  // namespace assetgen
