// The gallery frame: a marquee of bulbs around the play area with a striped
// awning along the top, from behind which the targets are lowered. Inside
// the border everything is transparent.
#include <cmath>

#include "art.h"
#include "palette.h"

namespace assetgen {
namespace {

constexpr int kSide = 6;    // left, top and right strips
constexpr int kBottom = 5;  // the bottom strip
constexpr int kBulbPitch = 10;

void Bulb(Canvas& c, int x, int y, bool warm) {
  Rgb glow = warm ? pal::kYellow : pal::kCream;
  Rgb rim = warm ? pal::kOrange : pal::kGold;
  c.Grid(x, y, {".g.", "gwg", "ggr", ".r."}, {{'g', glow}, {'w', pal::kWhite}, {'r', rim}});
}

void Strip(Canvas& c, int x, int y, int w, int h, bool horizontal) {
  c.FillRect(x, y, w, h, pal::kRed);
  // Bulbs along the strip, alternating two warm tints.
  int length = horizontal ? w : h;
  int count = 0;
  for (int p = 12; p + 4 < length - 8; p += kBulbPitch, ++count) {
    if (horizontal)
      Bulb(c, x + p, y + (h - 4) / 2, count % 2 == 0);
    else
      Bulb(c, x + (w - 3) / 2, y + p, count % 2 == 0);
  }
}

// A brass rosette covering a corner.
void Rosette(Canvas& c, int cx, int cy) {
  c.Disk(cx + 0.5, cy + 0.5, 6.5, pal::kUmber);
  c.Disk(cx + 0.5, cy + 0.5, 5.5, pal::kBrassDark);
  c.Disk(cx + 0.5, cy + 0.5, 4.5, pal::kBrass);
  c.Disk(cx, cy, 2.5, pal::kGold);
  c.Disk(cx + 0.5, cy + 0.5, 2.0, pal::kRed);
  c.Set(cx - 1, cy - 1, pal::kYellow);
}

void Awning(Canvas& c) {
  const int left = kSide, right = c.Width() - kSide, top = kSide;
  const double stripe = 12.0, depth = 8.0, scallop = stripe / 2;
  const double centre = c.Width() / 2.0;
  for (int x = left; x < right; ++x) {
    double u = (x + 0.5 - centre) / stripe + 0.5;
    int index = static_cast<int>(std::floor(u));
    double inStripe = (u - index) * stripe;  // 0..stripe across this stripe
    double dx = inStripe - scallop;
    double bottom = top + depth + std::sqrt(std::max(0.0, scallop * scallop - dx * dx)) * 0.75;
    bool red = (index & 1) == 0;
    for (int y = top; y < static_cast<int>(bottom); ++y) {
      Rgb base = red ? pal::kRed : pal::kCream;
      Rgb shade = red ? pal::kMaroon : pal::kSand;
      // Shadow under the strip and a fold line at each stripe's edge.
      bool dark = y < top + 2 || inStripe < 1.0;
      c.Set(x, y, dark ? shade : base);
    }
    c.Set(x, static_cast<int>(bottom), pal::kWine);
  }
  // A gold rope along the top of the awning.
  for (int x = left; x < right; ++x) c.Set(x, top, ((x / 2) & 1) ? pal::kGold : pal::kBrassDark);
}

}  // namespace

Canvas DrawFrame() {
  using namespace layout;
  const int w = kFrameWidth, h = kFrameHeight;
  Canvas c(w, h);
  Strip(c, 0, 0, w, kSide, true);
  Strip(c, 0, h - kBottom, w, kBottom, true);
  Strip(c, 0, 0, kSide, h, false);
  Strip(c, w - kSide, 0, kSide, h, false);
  // Edges: a dark line outside, brass inside.
  c.FrameRect(0, 0, w, h, pal::kUmber);
  for (int x = kSide - 1; x <= w - kSide; ++x) {
    c.Set(x, kSide - 1, pal::kBrass);
    c.Set(x, h - kBottom, pal::kBrass);
  }
  for (int y = kSide - 1; y <= h - kBottom; ++y) {
    c.Set(kSide - 1, y, pal::kBrass);
    c.Set(w - kSide, y, pal::kBrass);
  }
  Awning(c);
  for (auto [x, y] : {std::pair{3, 3}, {w - 4, 3}, {3, h - 3}, {w - 4, h - 3}}) Rosette(c, x, y);
  return c;
}

}  // namespace assetgen
