// The booth below the targets, behind and under the rifle: a velvet back
// curtain with a fringed valance, a shelf of prizes lit by a row of bulbs,
// and the wooden counter the rifle is fired over, its painted front
// varnished wood with a painted target at the left and the booth's rule on
// a sign: six shots a round. The right-hand part, where the score boards hang, is plain dark
// curtain down to the frame, with a label under the shot icons. Everything
// outside the marquee frame is black, as the cleared screen around it is.
#include <cmath>

#include "art.h"
#include "palette.h"
#include "pixel_font.h"

namespace assetgen {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kW = layout::kGunWidth, kH = layout::kGunHeight;
// The frame's posts and bottom strip: the booth lies between them.
constexpr int kLeft = 7, kRight = 313, kBottom = 150;
constexpr int kBoards = layout::kPanelX;     // the score boards hang from here to the right
constexpr int kPelmet = 10;                  // the board at the top
constexpr int kShelfTop = 32, kShelfEnd = 196;
constexpr int kCounterTop = 118, kFrontTop = 126;
constexpr int kSignX = 99, kSignY = 128, kSignW = 100, kSignH = 20;
constexpr int kShotIconsY = 141 - layout::kGunY;  // the HUD's shot icons, in booth rows
constexpr int kScoreBoardTop = layout::kScorePanelY - layout::kGunY;

const Rgb kBulbs[] = {pal::kGold, pal::kScarlet, pal::kCream, pal::kOrange};

void Bulb(Canvas& c, int x, int y, Rgb colour, bool lit) {
  if (!lit) {
    c.Grid(x, y, {".d.", "ddd", ".d."}, {{'d', Shade(colour, 0.35)}});
    return;
  }
  c.Grid(x, y, {".c.", "cwc", ".s."}, {{'c', colour}, {'w', pal::kWhite}, {'s', Shade(colour, 0.6)}});
}

// Deep red velvet hanging in soft folds, lit from the shelf bulbs above;
// darker and flatter behind the score boards.
void Curtain(Canvas& c) {
  for (int y = 0; y < kBottom; ++y)
    for (int x = kLeft; x < kRight; ++x) {
      if (y >= kCounterTop && x < kBoards) continue;  // the counter's place
      if (y >= kScoreBoardTop && x >= kBoards && x < kBoards + layout::kPanelWidth) {
        c.Set(x, y, Shade(pal::kWine, 0.45));  // always behind the score board
        continue;
      }
      double fold = 0.5 + 0.5 * std::cos(2 * kPi * (x + 0.5) / 15.0);
      double light = fold * (0.55 + 0.45 * std::exp(-std::abs(y - kShelfTop - 8) / 22.0));
      if (x >= kBoards - 4) light *= 0.45;
      Rgb colour = light > 0.66 ? Dither(pal::kWine, pal::kMaroon, (light - 0.66) * 3, x, y)
                                : Dither(Shade(pal::kWine, 0.45), pal::kWine, light * 1.5, x, y);
      c.Set(x, y, colour);
    }
  // The pelmet: a dark board along the top (the tally's points are shown
  // over it), its gold-fringed red valance hanging in scallops below.
  for (int x = kLeft; x < kRight; ++x) {
    c.Set(x, 0, pal::kBrassDark);
    for (int y = 1; y < kPelmet; ++y) c.Set(x, y, y == kPelmet - 1 ? pal::kBlack : Shade(pal::kUmber, 0.55));
    double u = std::fmod(x - kLeft + 0.5, 12.0) / 12.0;
    int depth = kPelmet + 1 + static_cast<int>(std::lround(2 * std::sin(u * kPi)));
    for (int y = kPelmet; y < depth; ++y) c.Set(x, y, pal::kRed);
    c.Set(x, depth, (x & 1) ? pal::kGold : pal::kBrass);
    if ((x & 1) == 0) c.Set(x, depth + 1, pal::kBrassDark);
  }
}

// Prizes, drawn standing on the shelf: `x` is the left edge, `base` the
// shelf top they stand on.
void Teddy(Canvas& c, int x, int base, Rgb fur, Rgb muzzle) {
  c.Grid(x, base - 17,
         {
             ".ff......ff.",
             "fmff....ffmf",
             ".ffffffffff.",
             "..ffffffff..",
             "..fkffffkf..",
             "..ffmmmmff..",
             "...fmkkmf...",
             "....ffff....",
             "..ffffffff..",
             ".ffffmmffff.",
             "fff.fmmmf.ff",
             "ff..fmmmf..f",
             "....fmmmf...",
             "...ffffff...",
             "..fff..fff..",
             "..mmf..fmm..",
             "..fff..fff..",
         },
         {{'f', fur}, {'m', muzzle}, {'k', pal::kBlack}});
}

void Duck(Canvas& c, int x, int base) {
  c.Grid(x, base - 8,
         {
             "...yyy....",
             "..yykyoo..",
             "..yyyy....",
             "y..yyy....",
             "yyyyyyyy..",
             "yyyyyyyyy.",
             ".yyyyyyy..",
             "..gggggg..",
         },
         {{'y', pal::kYellow}, {'k', pal::kBlack}, {'o', pal::kOrange}, {'g', pal::kGold}});
}

void FishBowl(Canvas& c, int x, int base) {
  const double cx = x + 6.5, cy = base - 6.5;
  c.Disk(cx, cy, 6.5, pal::kTeal);
  c.Disk(cx, cy, 5.5, Shade(pal::kSky, 0.7));
  for (int i = x + 2; i < x + 12; ++i) c.Set(i, base - 10, pal::kCyan);  // the water line
  c.Grid(x + 4, base - 8, {".oo.o", "ooooo", ".oo.o"}, {{'o', pal::kOrange}});
  c.Set(x + 3, base - 6, pal::kWhite);
  c.FillRect(x + 3, base - 1, 8, 1, pal::kTeal);
}

void Rocket(Canvas& c, int x, int base) {
  c.Grid(x, base - 18,
         {
             "...r...",
             "..rrr..",
             "..sss..",
             "..sbs..",
             "..sss..",
             "..sss..",
             "..srs..",
             "..sss..",
             "..sss..",
             ".rsssr.",
             "rrsssrr",
             "r.sss.r",
             "...y...",
             "..yoy..",
             "...o...",
             "...y...",
             "..ggg..",
             ".ggggg.",
         },
         {{'r', pal::kScarlet}, {'s', pal::kSilver}, {'b', pal::kSky}, {'y', pal::kYellow}, {'o', pal::kOrange},
          {'g', pal::kBrass}});
}

void Pennant(Canvas& c, int x, int base, Rgb colour) {
  // A stick with a triangular flag, and a gold star on the flag.
  for (int y = base - 20; y < base; ++y) c.Set(x, y, pal::kSand);
  c.Polygon({{x + 1.0, base - 20.0}, {x + 13.0, base - 16.0}, {x + 1.0, base - 12.0}}, colour);
  c.Set(x + 4, base - 16, pal::kGold);
  c.Set(x + 5, base - 16, pal::kGold);
  c.Set(x + 4, base - 17, pal::kYellow);
  c.Set(x + 4, base - 15, pal::kYellow);
  c.FillRect(x - 2, base - 2, 5, 2, pal::kBrass);
}

void Shelf(Canvas& c) {
  // The prizes first, standing on the shelf top, then the shelf over their feet.
  Teddy(c, 12, kShelfTop, pal::kTan, pal::kSand);
  Duck(c, 27, kShelfTop);
  FishBowl(c, 40, kShelfTop);
  Pennant(c, 58, kShelfTop, pal::kBlue);
  Duck(c, 66, kShelfTop);
  Duck(c, 86, kShelfTop);
  Duck(c, 106, kShelfTop);
  Rocket(c, 128, kShelfTop);
  Teddy(c, 139, kShelfTop, pal::kPink, pal::kCream);
  FishBowl(c, 154, kShelfTop);
  Pennant(c, 171, kShelfTop, pal::kRed);
  Teddy(c, 178, kShelfTop, pal::kBrown, pal::kTan);
  c.FillRect(kLeft + 2, kShelfTop, kShelfEnd - kLeft - 2, 1, pal::kSand);
  c.FillRect(kLeft + 2, kShelfTop + 1, kShelfEnd - kLeft - 2, 2, pal::kBrown);
  c.FillRect(kLeft + 2, kShelfTop + 3, kShelfEnd - kLeft - 2, 4, pal::kUmber);
  c.FillRect(kLeft + 2, kShelfTop + 7, kShelfEnd - kLeft - 2, 1, pal::kBlack);
  // Brackets under it: brass gussets, widest at the shelf.
  for (int bx : {16, 96, 186})
    for (int i = 0; i < 5; ++i)
      for (int j = 0; j < 5 - i; ++j) c.Set(bx + j, kShelfTop + 8 + i, j == 0 ? pal::kBrass : pal::kBrassDark);
  // A row of bulbs along its front edge.
  int n = 0;
  for (int x = kLeft + 5; x + 3 < kShelfEnd; x += 8, ++n) Bulb(c, x, kShelfTop + 3, kBulbs[n % 4], true);
}

// The counter: a varnished top with a rounded front edge, a front of dark
// wood between brass-capped posts. It ends at a post where the score boards
// begin; the curtain hangs on behind them.
void Counter(Canvas& c) {
  constexpr int kEnd = kBoards + 4;
  for (int x = kLeft; x < kEnd; ++x) {
    c.Set(x, kCounterTop, pal::kSand);
    for (int y = kCounterTop + 1; y < kCounterTop + 4; ++y) c.Set(x, y, Dither(pal::kTan, pal::kBrown, 0.35, x, y));
    for (int y = kCounterTop + 4; y < kCounterTop + 6; ++y) c.Set(x, y, pal::kBrown);
    c.Set(x, kCounterTop + 6, pal::kUmber);
    c.Set(x, kCounterTop + 7, pal::kBrass);
    // The front darkens downwards, away from the bulbs on its edge, with
    // the grain running along it.
    for (int y = kFrontTop; y < kBottom; ++y) {
      const Rgb wood = pal::kUmber;
      c.Set(x, y, y < kFrontTop + 10 ? wood : Shade(wood, 0.8));
    }
  }
  // A few long grain lines along the top.
  Random rng(0xC0DE);
  for (int i = 0; i < 10; ++i) {
    int x = rng.Range(kLeft, kEnd - 20), y = kCounterTop + rng.Range(1, 3), len = rng.Range(8, 20);
    for (int j = 0; j < len; ++j) c.Set(x + j, y, pal::kBrown);
  }
  // Posts between the panels, and gold lining inside each panel.
  const int posts[] = {kLeft, 54, 98, kBoards};
  for (int i = 0; i + 1 < 4; ++i) {
    int x0 = posts[i] + 4, x1 = posts[i + 1] - 1;
    c.FrameRect(x0 + 1, kFrontTop + 3, x1 - x0 - 1, kBottom - kFrontTop - 5, Shade(pal::kBrassDark, 0.8));
  }
  for (int px : posts) {
    c.FillRect(px, kFrontTop, 4, kBottom - kFrontTop, pal::kUmber);
    c.FillRect(px + 1, kFrontTop, 2, kBottom - kFrontTop, pal::kBrown);
    c.FillRect(px, kFrontTop, 4, 2, pal::kBrass);
  }
}

// A target painted on the counter's front, left of the rifle: rings of red
// and cream round a gold centre.
void PaintedTarget(Canvas& c, double cx, double cy) {
  const Rgb rings[] = {pal::kUmber, pal::kCream, pal::kRed, pal::kCream, pal::kRed, pal::kGold};
  for (int i = 0; i < 6; ++i) c.Disk(cx, cy, 8.5 - 1.5 * i, Shade(rings[i], 0.85));
}

// The sign on the counter's front, the third of the booth's rules, on a
// little board: lit while the rifle is down, dark while it is up.
void Sign(Canvas& c, bool lit) {
  c.FillRect(kSignX, kSignY, kSignW, kSignH, pal::kUmber);
  c.FrameRect(kSignX + 1, kSignY + 1, kSignW - 2, kSignH - 2, lit ? pal::kBrass : pal::kBrassDark);
  c.FillRect(kSignX + 2, kSignY + 2, kSignW - 4, kSignH - 4, lit ? StartBandColour() : Shade(StartBandColour(), 0.6));
  if (lit)
    for (int i = kSignX + 2; i < kSignX + kSignW - 2; ++i) c.Set(i, kSignY + 1, pal::kGold);
  const char* text = "6 SHOTS A ROUND";
  const int x = kSignX + (kSignW - TextWidth(text, false)) / 2;
  const int y = kSignY + (kSignH - kFontHeight) / 2;
  DrawText(c, x + 1, y + 1, text, pal::kBlack, false);
  DrawText(c, x, y, text, lit ? pal::kYellow : Shade(pal::kBrassDark, 0.8), false);
  if (lit)
    for (int j = y + 4; j < y + kFontHeight; ++j)
      for (int i = x; i < x + TextWidth(text, false); ++i)
        if (c.Get(i, j) == pal::kYellow) c.Set(i, j, pal::kGold);
}

// The label under the HUD's row of shot icons, painted on the curtain.
void ShotsLabel(Canvas& c) {
  const char* text = "SHOTS LEFT";
  const int iconsMid = (212 + 300) / 2;  // six icons, 13 wide at 15 apart
  DrawShadowText(c, iconsMid - TextWidth(text, false) / 2, kShotIconsY + 14, text, Shade(pal::kCream, 0.8),
                 pal::kBlack, false);
}

}  // namespace

Canvas DrawBooth(bool signLit) {
  Canvas c(kW, kH, pal::kBlack);
  Curtain(c);
  Shelf(c);
  Counter(c);
  PaintedTarget(c, 23, (kFrontTop + kBottom) / 2.0 + 0.5);
  Sign(c, signLit);
  ShotsLabel(c);
  // A row of bulbs along the counter's edge, between the posts.
  int n = 0;
  for (int x = kLeft + 9; x + 3 < kBoards; x += 11, ++n) Bulb(c, x, kCounterTop + 6, kBulbs[(n + 1) % 4], true);
  return c;
}

}  // namespace assetgen
