// The gallery frame: a marquee of bulbs along the top and bottom, slim brass
// posts at the sides, a striped awning along the top from behind which the
// targets are lowered, and the night between them: stars and a string of
// bulbs. The frame is drawn over everything, so the night is painted only
// where no target, hole, cross-hair or points digit ever is (the margins,
// the gaps between the target columns, and the band between the targets'
// bottom and the booth); everywhere else inside the border it is
// transparent.
#include <algorithm>
#include <cmath>
#include <vector>

#include "art.h"
#include "palette.h"

namespace assetgen {
namespace {

constexpr int kSide = 6;    // the top strip
constexpr int kPost = 2;    // the side posts: thin, so the cross-hair shows up to the edge
constexpr int kBottom = 5;  // the bottom strip
constexpr int kBulbPitch = 10;

// Where the game draws things, in the frame's own coordinates (the frame
// lies at (5, 5) on the screen).
constexpr int kOffset = 5;
constexpr int kTargetLeft = 27 - kOffset, kTargetPitch = 55, kTargetSize = 46;
constexpr int kTargetBottom = 25 + kTargetSize - kOffset;  // the row's lowest y, exclusive
constexpr int kBoothTop = 80 - kOffset;                    // the gun pictures start here
constexpr int kFireTop = 41 - kOffset, kFireBottom = 56 - kOffset;  // the cross-hair's band
constexpr int kPointsTop = 75 - kOffset;                   // the points digits during the tally
// The score board stands in the bottom strip, on its outer edge: the strip
// is open above that edge where the board is.
constexpr int kBoardLeft = layout::kPanelX - kOffset, kBoardRight = kBoardLeft + layout::kPanelWidth;

bool InTargetColumn(int x) {
  for (int k = 0; k < 5; ++k)
    if (x >= kTargetLeft + kTargetPitch * k && x < kTargetLeft + kTargetPitch * k + kTargetSize) return true;
  return false;
}

// Whether the night may be painted at (x, y) of the frame.
bool Open(int x, int y) {
  if (y >= kBoothTop || (y >= kFireTop && y < kFireBottom)) return false;
  if (InTargetColumn(x)) return y >= kTargetBottom && y < kPointsTop;
  return true;
}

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
  const int left = kPost, right = c.Width() - kPost, top = kSide;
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

// Stars in the open night, a few of them bright with little crosses.
void Stars(Canvas& c, int top) {
  Random rng(0x57A2);
  for (int i = 0; i < 400; ++i) {
    int x = rng.Range(kPost + 1, c.Width() - kPost - 2), y = rng.Range(top, kBoothTop - 1);
    double b = rng.Unit();
    bool cross = b > 0.93;
    bool room = true;
    for (int dy = -2; dy <= 2; ++dy)
      for (int dx = -2; dx <= 2; ++dx) room = room && Open(x + dx, y + dy) && c.IsKey(x + dx, y + dy);
    if (!room) continue;
    c.Set(x, y, cross || b > 0.75 ? pal::kWhite : (b > 0.4 ? pal::kSilver : pal::kSteel));
    if (cross)
      for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) c.Set(x + dx, y + dy, pal::kSteel);
  }
}

// A string of coloured bulbs across the booth under the targets: it runs
// along the narrow band below the row and loops up to a hook in each gap
// between the targets (and at each post).
void Festoon(Canvas& c) {
  const Rgb colours[] = {pal::kGold, pal::kScarlet, pal::kCyan, pal::kPink, pal::kMint};
  const int wire = kTargetBottom, hookY = kTargetBottom - 7;
  std::vector<double> hooks = {kPost + 1.0};
  for (int k = 0; k < 4; ++k) hooks.push_back(kTargetLeft + kTargetPitch * k + kTargetSize + 4.5);
  hooks.push_back(c.Width() - kPost - 1.5);
  auto wireY = [&](int x) {
    double near = 1e9;
    for (double h : hooks) near = std::min(near, std::abs(x + 0.5 - h));
    // Up to the hook over the last few pixels, level under the targets.
    return near >= 4.5 ? wire : wire - static_cast<int>(std::lround((4.5 - near) / 4.5 * (wire - hookY)));
  };
  for (int x = kPost; x < c.Width() - kPost; ++x) {
    int y = wireY(x), next = wireY(x + 1);
    for (int j = std::min(y, next); j <= std::max(y, next); ++j)
      if (x + 1 < c.Width() - kPost || j == y) c.Set(j == y ? x : x + 1, j, pal::kIron);
  }
  for (double h : hooks) {
    int x = static_cast<int>(h);
    c.Set(x, hookY - 1, pal::kBrass);
    c.Set(x, hookY - 2, pal::kBrassDark);
  }
  int n = 0;
  for (int x = kPost + 4; x < c.Width() - kPost - 3; x += 5) {
    int y = wireY(x) + 1;
    if (wireY(x) != wire || !Open(x, y + 1) || !Open(x + 1, y)) continue;
    Rgb colour = colours[n++ % 5];
    c.Set(x, y, colour);
    c.Set(x + 1, y, Shade(colour, 0.7));
    c.Set(x, y + 1, Shade(colour, 0.75));
    c.Set(x - 1, y, Shade(colour, 0.5));
  }
}

}  // namespace

Canvas DrawFrame() {
  using namespace layout;
  const int w = kFrameWidth, h = kFrameHeight;
  Canvas c(w, h);
  Strip(c, 0, 0, w, kSide, true);
  Strip(c, 0, h - kBottom, w, kBottom, true);
  // Edges: a dark line outside, brass inside.
  c.FrameRect(0, 0, w, h, pal::kUmber);
  for (int x = 0; x < w; ++x) {
    c.Set(x, kSide - 1, pal::kBrass);
    c.Set(x, h - kBottom, pal::kBrass);
  }
  // The posts: brass rods, lit on the left, with a glint every bulb pitch.
  for (int y = kSide; y < h - kBottom; ++y) {
    bool glint = y % kBulbPitch == 0;
    c.Set(0, y, pal::kBrassDark);
    c.Set(1, y, glint ? pal::kYellow : pal::kBrass);
    c.Set(w - 2, y, glint ? pal::kYellow : pal::kBrass);
    c.Set(w - 1, y, pal::kBrassDark);
  }
  // The opening for the score board.
  for (int y = h - kBottom; y < h - 1; ++y)
    for (int x = kBoardLeft; x < kBoardRight; ++x) c.Set(x, y, kKey);
  Awning(c);
  Stars(c, kSide + 14);
  Festoon(c);
  for (auto [x, y] : {std::pair{3, 3}, {w - 4, 3}, {3, h - 3}, {w - 4, h - 3}}) Rosette(c, x, y);
  return c;
}

}  // namespace assetgen
