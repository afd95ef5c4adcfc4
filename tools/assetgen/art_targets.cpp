// The targets: a round board of rings turning about its vertical axis from
// edge-on (frame 0) to facing the player (frame 9). The rings are the
// scoring bands: across the line of fire a ring of n points lies exactly
// where a hole scores n, so the player can read a shot off the board.
#include <cmath>

#include "art.h"
#include "palette.h"

namespace assetgen {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kFrames = 10;
constexpr double kThickness = 3.0;  // the board's edge, in pixels

// Outer radius of each band, from the 10 in the middle to the 1 outside:
// a hole at horizontal distance d from the centre scores the band that d
// falls in (10 for d 0-1, 9 for 2-3, ... 1 for 20-22).
constexpr double kBandEdge[10] = {1.5, 3.5, 5.5, 7.5, 9.5, 11.5, 13.5, 16.5, 19.5, 22.5};

// Archery colours in pairs, a light and a dark tint in each pair so that
// every band can be told from its neighbours.
Rgb BandColour(int band) {  // band 0 = the 10, band 9 = the 1
  static const Rgb colours[10] = {pal::kYellow, pal::kGold,  pal::kScarlet, pal::kRed,   pal::kSky,
                                  pal::kBlue,   pal::kSteel, pal::kIron,    pal::kCream, pal::kPearl};
  return colours[band];
}

int BandAt(double r) {
  for (int band = 0; band < 10; ++band)
    if (r < kBandEdge[band]) return band;
  return -1;
}

Canvas DrawTargetFrame(int frame) {
  using layout::kTargetCentre;
  using layout::kTargetSize;
  Canvas c(kTargetSize, kTargetSize);
  const double angle = (kPi / 2) * frame / (kFrames - 1);  // 0 edge-on .. 90 degrees facing
  const double facing = std::sin(angle);                   // horizontal scale of the face
  const double edge = kThickness * std::cos(angle);        // width of the edge that shows
  const double outer = kBandEdge[9];
  const double light = 0.72 + 0.28 * facing;               // the face catches more light turned to us

  for (int y = 0; y < kTargetSize; ++y)
    for (int x = 0; x < kTargetSize; ++x) {
      double dy = y - kTargetCentre;
      double dx = x - kTargetCentre;
      // The face: an ellipse, rings squeezed by the turn.
      if (facing > 0.02) {
        double u = dx / facing;
        double r = std::hypot(u, dy);
        int band = BandAt(r);
        if (band >= 0) {
          // The outermost pixel ring is the board's painted rim.
          bool rim = r >= outer - 1.0;
          Rgb colour = rim ? pal::kUmber : BandColour(band);
          c.Set(x, y, light < 0.999 && !rim ? Shade(colour, light) : colour);
          continue;
        }
      }
      // The edge of the board, showing on the right while it turns; edge-on
      // it is all there is, a slat three pixels wide.
      if (std::abs(dy) >= outer) continue;
      double halfHeight = std::sqrt(outer * outer - dy * dy);
      double from, to;
      if (facing > 0.02) {
        if (edge < 0.5) continue;
        from = facing * halfHeight;
        to = from + edge;
      } else {
        from = -kThickness / 2;
        to = kThickness / 2;
      }
      if (dx + 0.5 > from && dx + 0.5 <= to + 0.5) {
        bool lit = dy < -outer * 0.4;
        c.Set(x, y, std::abs(dy) > outer - 1.5 ? pal::kUmber : (lit ? pal::kSand : pal::kTan));
      }
    }
  return c;
}

}  // namespace

std::vector<Canvas> DrawTargets() {
  std::vector<Canvas> frames;
  for (int f = 0; f < kFrames; ++f) frames.push_back(DrawTargetFrame(f));
  return frames;
}

}  // namespace assetgen
