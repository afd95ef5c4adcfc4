// The HUD signboards: painted maroon boards with a brass rim, cream
// lettering and dark wells where the digits go. The game draws the digits
// at fixed places, so each well is cut exactly around them.
#include "art.h"
#include "palette.h"
#include "pixel_font.h"

namespace assetgen {
namespace {

// A board with a dark outline, a brass rim and a maroon face that catches
// a little light at the top.
Canvas Board(int w, int h) {
  Canvas c(w, h, pal::kUmber);
  c.FrameRect(1, 1, w - 2, h - 2, pal::kBrass);
  for (int x = 2; x < w - 2; ++x) c.Set(x, 1, pal::kGold);
  for (int y = 2; y < h - 2; ++y) {
    Rgb face = y < 4 ? Mix(pal::kMaroon, pal::kRed, 0.55) : (y < h / 2 ? Mix(pal::kMaroon, pal::kRed, 0.3) : pal::kMaroon);
    c.FillRect(2, y, w - 4, 1, face);
  }
  for (int x = 2; x < w - 2; ++x) c.Set(x, h - 2, pal::kBrassDark);
  // Rivets in the corners of the rim.
  for (Point p : {Point{3, 3}, Point{double(w - 4), 3}, Point{3, double(h - 4)}, Point{double(w - 4), double(h - 4)}})
    c.Set(static_cast<int>(p.x), static_cast<int>(p.y), pal::kBrass);
  return c;
}

// A sunken well: black inside, dark above and left, lit below and right.
void Well(Canvas& c, int x, int y, int w, int h) {
  c.FillRect(x, y, w, h, pal::kBlack);
  for (int i = x; i < x + w; ++i) {
    c.Set(i, y, pal::kWine);
    c.Set(i, y + h - 1, Mix(pal::kMaroon, pal::kRed, 0.6));
  }
  for (int j = y; j < y + h; ++j) {
    c.Set(x, j, pal::kWine);
    c.Set(x + w - 1, j, Mix(pal::kMaroon, pal::kRed, 0.6));
  }
}

void Label(Canvas& c, int x, int y, const char* text) {
  DrawShadowText(c, x, y, text, pal::kCream, pal::kWine, true);
}

// A small board across the picture from row y, h rows tall: a key cap with
// `key` on it, then `what` the key does.
void Plaque(Canvas& c, int y, int h, const std::string& key, const char* what) {
  const int w = c.Width();
  c.FillRect(0, y, w, h, pal::kUmber);
  c.FrameRect(1, y + 1, w - 2, h - 2, pal::kBrass);
  c.FillRect(2, y + 2, w - 4, h - 4, Shade(pal::kMaroon, 0.8));
  for (int x = 2; x < w - 2; ++x) c.Set(x, y + 1, pal::kGold);
  const int gap = 4, textY = y + (h - kFontHeight) / 2 + 1;
  int x = (w - (kKeyCapWidth + gap + TextWidth(what, false))) / 2;
  DrawKeyCap(c, x, textY, key);
  x += kKeyCapWidth + gap;
  DrawShadowText(c, x, textY, what, pal::kCream, pal::kBlack, false);
}

}  // namespace

// Time: digits at +62, +78 and +88 with a decimal point between the first
// two, all one pixel below the top edge.
Canvas DrawTimePanel() {
  Canvas c = Board(layout::kPanelWidth, 17);
  Label(c, 6, 5, "TIME");
  Well(c, 60, 2, 40, 13);
  // The decimal point: a small bulb in the gap between seconds and tenths.
  c.Grid(74, 11, {"yo", "oo"}, {{'y', pal::kYellow}, {'o', pal::kOrange}});
  return c;
}

// Round: one digit at +88.
Canvas DrawRoundPanel() {
  Canvas c = Board(layout::kPanelWidth, 17);
  Label(c, 6, 5, "ROUND");
  Well(c, 86, 2, 14, 13);
  return c;
}

// Score: three bulb digits at +5, +37, +69, 18 pixels below the top in the
// HUD and 20 below it on the final screen; the well holds both with a row
// to spare below. In the HUD the board stands in the frame's bottom strip,
// its lowest row on the strip's outer edge (y = 234); what lies below that
// is transparent to row 64, the screen's last, and never shows there. On
// the final screen, alone, the board shows whole, and under it hangs the
// plaque that tells the player how to go on, with `key` on its key cap.
Canvas DrawScorePanel(const std::string& key) {
  constexpr int kBoardHeight = 59, kHudRows = 240 - layout::kScorePanelY;
  constexpr int kPlaqueHeight = 18;
  Canvas c(layout::kPanelWidth, kHudRows + 1 + kPlaqueHeight);
  c.Paste(Board(layout::kPanelWidth, kBoardHeight), 0, 0);
  int labelX = (layout::kPanelWidth - TextWidth("SCORE", true)) / 2;
  Label(c, labelX, 5, "SCORE");
  // Little stars either side of the label.
  for (int side : {labelX - 12, labelX + TextWidth("SCORE", true) + 6}) {
    c.Grid(side, 5, {"..y..", "..y..", "yyyyy", ".yyy.", ".y.y.", "....."},
           {{'y', pal::kGold}});
  }
  Well(c, 6, 15, 94, kBoardHeight - 16);  // its lit lower edge on the rim
  Plaque(c, kHudRows + 1, kPlaqueHeight, key, "BACK TO TITLE");
  return c;
}

}  // namespace assetgen
