// The title screen: the name and the kestrel over a fairground at night, a
// Ferris wheel on the left, a carousel in the middle, the big top on the
// right, strings of bulbs between them. The high score goes in a plate at
// the top right, the start prompt on a dark signboard below the carousel.
#include <cmath>

#include "art.h"
#include "palette.h"
#include "pixel_font.h"

namespace assetgen {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kW = 320, kH = 240;
constexpr int kHorizon = 196;  // where the ground begins

const Rgb kBulbColours[] = {pal::kGold, pal::kScarlet, pal::kCyan, pal::kPink, pal::kMint, pal::kYellow};

void Sky(Canvas& c) {
  // Black overhead, deepening to violet haze at the horizon.
  const Rgb steps[] = {pal::kBlack, pal::kNight, pal::kDusk, pal::kTwilight, pal::kHaze};
  for (int y = 0; y < kHorizon; ++y) {
    double t = std::pow(static_cast<double>(y) / kHorizon, 1.6) * 4.0;
    int i = std::min(3, static_cast<int>(t));
    for (int x = 0; x < kW; ++x) c.Set(x, y, Dither(steps[i], steps[i + 1], t - i, x, y));
  }
  Random rng(0x5EED);
  for (int i = 0; i < 90; ++i) {
    int x = rng.Range(0, kW - 1), y = rng.Range(0, 150);
    double b = rng.Unit();
    c.Set(x, y, b > 0.8 ? pal::kWhite : (b > 0.4 ? pal::kSilver : pal::kSteel));
  }
  // A few bright stars that twinkle with little crosses.
  for (auto [x, y] : {std::pair{24, 90}, {292, 60}, {118, 14}, {206, 110}, {70, 42}, {250, 36}}) {
    c.Set(x, y, pal::kWhite);
    for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) c.Set(x + dx, y + dy, pal::kSilver);
  }
  // A crescent moon.
  c.Disk(38, 30, 13, pal::kCream);
  c.Disk(33, 27, 12, pal::kBlack);
  c.Disk(41, 33, 1.2, pal::kSand);
}

void Bulb(Canvas& c, int x, int y, Rgb colour) {
  c.Set(x, y, colour);
  c.Set(x, y - 1, pal::kWhite);
  c.Set(x + 1, y, Shade(colour, 0.7));
}

// A string of bulbs hanging between two points.
void BulbString(Canvas& c, Point a, Point b, double sag, int count, int colourOffset) {
  Point prev = a;
  const int segments = 64;
  for (int i = 1; i <= segments; ++i) {
    double t = static_cast<double>(i) / segments;
    Point p{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t + sag * 4 * t * (1 - t)};
    c.Line(static_cast<int>(prev.x), static_cast<int>(prev.y), static_cast<int>(p.x), static_cast<int>(p.y), pal::kIron);
    prev = p;
  }
  for (int i = 1; i < count; ++i) {
    double t = static_cast<double>(i) / count;
    Point p{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t + sag * 4 * t * (1 - t)};
    Bulb(c, static_cast<int>(p.x), static_cast<int>(p.y) + 1, kBulbColours[(i + colourOffset) % 6]);
  }
}

void FerrisWheel(Canvas& c) {
  const double cx = 60, cy = 138, r = 46;
  // Legs.
  for (int side : {-1, 1}) {
    c.Stroke({cx, cy}, {cx + side * 30, kHorizon + 4.0}, 3, pal::kIron);
    c.Stroke({cx, cy}, {cx + side * 30, kHorizon + 4.0}, 1, pal::kSteel);
  }
  // Rim and spokes.
  for (int i = 0; i < 16; ++i) {
    double a = 2 * kPi * i / 16;
    c.Line(static_cast<int>(cx), static_cast<int>(cy), static_cast<int>(cx + r * std::cos(a)),
           static_cast<int>(cy + r * std::sin(a)), pal::kPlum);
  }
  for (int i = 0; i < 360; ++i) {
    double a = 2 * kPi * i / 360;
    c.Set(static_cast<int>(cx + r * std::cos(a)), static_cast<int>(cy + r * std::sin(a)), pal::kMagenta);
    c.Set(static_cast<int>(cx + (r - 4) * std::cos(a)), static_cast<int>(cy + (r - 4) * std::sin(a)), pal::kPlum);
  }
  for (int i = 0; i < 32; ++i) {
    double a = 2 * kPi * (i + 0.5) / 32;
    Bulb(c, static_cast<int>(cx + (r - 2) * std::cos(a)), static_cast<int>(cy + (r - 2) * std::sin(a)),
         i % 2 ? pal::kPink : pal::kYellow);
  }
  c.Disk(cx, cy, 4, pal::kBrass);
  c.Disk(cx, cy, 2, pal::kGold);
  // Gondolas hanging from the rim.
  const Rgb cars[] = {pal::kRed, pal::kBlue, pal::kGold, pal::kTeal};
  for (int i = 0; i < 8; ++i) {
    double a = 2 * kPi * i / 8 + 0.2;
    int x = static_cast<int>(cx + r * std::cos(a)), y = static_cast<int>(cy + r * std::sin(a));
    c.Line(x, y, x, y + 3, pal::kSteel);
    c.Grid(x - 4, y + 3, {".ccccccc.", "ccwcccccc", "ccccccccc", ".ddddddd."},
           {{'c', cars[i % 4]}, {'w', pal::kCream}, {'d', Shade(cars[i % 4], 0.55)}});
  }
}

void BigTop(Canvas& c) {
  const double apexX = 262, apexY = 122;
  const int left = 214, right = 312, eave = 160;
  // Roof: red and cream panels fanning out from the apex, scalloped eave.
  for (int y = static_cast<int>(apexY); y <= eave + 4; ++y)
    for (int x = left - 4; x <= right + 4; ++x) {
      double t = (y - apexY) / (eave - apexY);
      double halfSpan = (right - left) / 2.0 * std::pow(t, 0.8) + 4;
      double dx = x + 0.5 - apexX;
      if (std::abs(dx) > halfSpan) continue;
      double u = dx / halfSpan;  // -1..1 across the roof
      int panel = static_cast<int>(std::floor((u + 1) * 4));
      double inPanel = (u + 1) * 4 - panel;
      double scallop = eave + 3 * std::sin(inPanel * kPi);
      if (y > scallop) continue;
      Rgb colour = panel % 2 ? pal::kCream : pal::kRed;
      if (u > 0.35) colour = Shade(colour, 0.75);
      c.Set(x, y, colour);
    }
  // Walls with a dark doorway.
  for (int y = eave + 1; y < kHorizon + 2; ++y)
    for (int x = left + 4; x <= right - 4; ++x) {
      if (c.Get(x, y) == pal::kRed || c.Get(x, y) == pal::kCream) continue;
      int stripe = ((x - left) / 7) % 2;
      Rgb colour = stripe ? pal::kSand : pal::kMaroon;
      if (x > apexX + 20) colour = Shade(colour, 0.75);
      c.Set(x, y, colour);
    }
  c.Polygon({{apexX - 9, double(kHorizon + 2)}, {apexX - 6, 176}, {apexX, 172}, {apexX + 6, 176}, {apexX + 9, double(kHorizon + 2)}},
            pal::kWine);
  c.Polygon({{apexX - 6, double(kHorizon + 2)}, {apexX - 4, 179}, {apexX, 176}, {apexX + 4, 179}, {apexX + 6, double(kHorizon + 2)}},
            pal::kGold);
  // Pole and pennant.
  c.Line(static_cast<int>(apexX), static_cast<int>(apexY) - 14, static_cast<int>(apexX), static_cast<int>(apexY), pal::kSilver);
  c.Polygon({{apexX + 1, apexY - 14}, {apexX + 12, apexY - 11}, {apexX + 1, apexY - 8}}, pal::kScarlet);
}

void Carousel(Canvas& c) {
  const double cx = 160, top = 118;
  const int roofY = 140, floorY = 190;
  // Poles with horses between the roof and the floor (mostly behind the sign).
  for (int i = 0; i < 5; ++i) {
    int x = 126 + i * 17;
    c.Line(x, roofY, x, floorY, pal::kBrass);
    int hy = roofY + 14 + (i % 2) * 8;
    c.Grid(x - 6, hy, {"..ww........", ".wwwwwwwww..", "ww.wwwwwwwww", "...ww....ww.", "...w......w."},
           {{'w', i % 2 ? pal::kPearl : pal::kSand}});
  }
  // Conical striped roof with a scalloped valance.
  for (int y = static_cast<int>(top); y <= roofY + 4; ++y)
    for (int x = 100; x <= 220; ++x) {
      double t = (y - top) / (roofY - top);
      double halfSpan = 58 * std::min(1.0, t) + 3;
      double dx = x + 0.5 - cx;
      if (std::abs(dx) > halfSpan) continue;
      double u = dx / halfSpan;
      int panel = static_cast<int>(std::floor((u + 1) * 6));
      double inPanel = (u + 1) * 6 - panel;
      if (y > roofY && y > roofY + 4 * std::sin(inPanel * kPi)) continue;
      Rgb colour = panel % 2 ? pal::kGold : pal::kBlue;
      if (y >= roofY - 1) colour = pal::kBrassDark;
      if (u > 0.4) colour = Shade(colour, 0.8);
      c.Set(x, y, colour);
    }
  for (int i = 0; i < 13; ++i) Bulb(c, 104 + i * 9, roofY + 1, kBulbColours[i % 6]);
  c.Line(static_cast<int>(cx), static_cast<int>(top) - 10, static_cast<int>(cx), static_cast<int>(top), pal::kSilver);
  c.Polygon({{cx + 1, top - 10}, {cx + 10, top - 7}, {cx + 1, top - 4}}, pal::kGold);
  // Floor.
  c.FillRect(98, floorY, 124, 4, pal::kBrassDark);
  c.FillRect(98, floorY, 124, 1, pal::kBrass);
}

void Ground(Canvas& c) {
  for (int y = kHorizon; y < kH; ++y) {
    double t = static_cast<double>(y - kHorizon) / (kH - kHorizon);
    for (int x = 0; x < kW; ++x) {
      Rgb colour = Dither(pal::kDusk, pal::kNight, t * 1.4, x, y);
      if (y == kHorizon) colour = pal::kTwilight;
      c.Set(x, y, colour);
    }
  }
  // Warm light spilling onto the ground under the rides.
  for (auto [x0, x1] : {std::pair{30, 104}, {220, 306}})
    for (int y = kHorizon + 1; y < kHorizon + 7; ++y)
      for (int x = x0; x < x1; ++x)
        if (((x + y) & 1) == 0 && y < kHorizon + 7 - std::abs(x - (x0 + x1) / 2) / 8) c.Set(x, y, pal::kPlum);
}

// The high score plate: the label, and a dark space for the three digits
// the title draws at (270, 9), (280, 9) and (290, 9).
void HighScorePlate(Canvas& c) {
  c.FillRect(212, 5, 93, 21, pal::kUmber);
  c.FrameRect(213, 6, 91, 19, pal::kBrass);
  c.FillRect(214, 7, 89, 17, pal::kWine);
  c.FillRect(268, 8, 34, 15, pal::kBlack);
  DrawShadowText(c, 218, 12, "HI-SCORE", pal::kCream, pal::kBlack, false);
}

// The signboard behind the start prompt at (110, 175), 100 x 16.
void StartSign(Canvas& c) {
  using namespace layout;
  const int x = kStartX - 8, y = kStartY - 5, w = kStartWidth + 16, h = kStartHeight + 10;
  // Chains up to the carousel roof.
  for (int side : {x + 10, x + w - 11})
    for (int j = 143; j < y; ++j) c.Set(side, j, (j & 1) ? pal::kSilver : pal::kSteel);
  c.FillRect(x, y, w, h, pal::kBlack);
  c.FrameRect(x + 1, y + 1, w - 2, h - 2, pal::kBrass);
  c.FillRect(x + 2, y + 2, w - 4, h - 4, StartBandColour());
  for (int i = x + 2; i < x + w - 2; ++i) c.Set(i, y + 1, pal::kGold);
}

// The keys along the bottom: key names in gold, what they do in silver.
void Controls(Canvas& c, const std::string& key) {
  const std::pair<std::string, const char*> items[] = {{"< >", "AIM"}, {"SHIFT", "FAST"}, {key, "FIRE"}};
  const int gap = 18;
  int width = -gap;
  for (const auto& [name, action] : items) width += TextWidth(name, false) + 6 + TextWidth(action, false) + gap;
  int x = (kW - width) / 2;
  for (const auto& [name, action] : items) {
    DrawShadowText(c, x, 226, name, pal::kGold, pal::kBlack, false);
    x += TextWidth(name, false) + 6;
    DrawShadowText(c, x, 226, action, pal::kSilver, pal::kBlack, false);
    x += TextWidth(action, false) + gap;
  }
}

}  // namespace

Canvas DrawTitle(const std::string& key) {
  Canvas c(kW, kH, pal::kBlack);
  Sky(c);
  FerrisWheel(c);
  BigTop(c);
  BulbString(c, {60, 92}, {160, 108}, 10, 15, 0);
  BulbString(c, {160, 108}, {262, 108}, 12, 15, 3);
  Carousel(c);
  Ground(c);
  Canvas bird = DrawEmblem(86);
  c.Paste(bird, (kW - bird.Width()) / 2, 4);
  Canvas word = DrawTitleLettering();
  c.Paste(word, (kW - word.Width()) / 2, 58);
  const char* line = "SHOOTING GALLERY";
  DrawShadowText(c, (kW - TextWidth(line, false, 2)) / 2, 97, line, pal::kCyan, pal::kNavy, false, 2);
  HighScorePlate(c);
  StartSign(c);
  Controls(c, key);
  return c;
}

}  // namespace assetgen
