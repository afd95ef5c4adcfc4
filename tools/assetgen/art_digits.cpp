// The two digit strips. The small digits are painted numerals with a dark
// outline, each inside its own 10-pixel cell; the big ones are scoreboard
// digits made of light bulbs on a 5 x 7 grid, each inside a 32-pixel cell.
#include <array>

#include "art.h"
#include "palette.h"

namespace assetgen {
namespace {

// Small numerals, 6 x 10, strokes two pixels thick.
const std::array<std::array<const char*, 10>, 10> kNumerals = {{
    {".####.", "##..##", "##..##", "##..##", "##..##", "##..##", "##..##", "##..##", "##..##", ".####."},
    {"..##..", ".###..", "####..", "..##..", "..##..", "..##..", "..##..", "..##..", "..##..", "######"},
    {".####.", "##..##", "....##", "....##", "...##.", "..##..", ".##...", "##....", "##....", "######"},
    {".####.", "##..##", "....##", "....##", "..###.", "....##", "....##", "....##", "##..##", ".####."},
    {"....##", "...###", "..####", ".##.##", "##..##", "######", "....##", "....##", "....##", "....##"},
    {"######", "##....", "##....", "#####.", "....##", "....##", "....##", "....##", "##..##", ".####."},
    {"..###.", ".##...", "##....", "#####.", "##..##", "##..##", "##..##", "##..##", "##..##", ".####."},
    {"######", "....##", "....##", "...##.", "...##.", "..##..", "..##..", "..##..", "..##..", "..##.."},
    {".####.", "##..##", "##..##", "##..##", ".####.", "##..##", "##..##", "##..##", "##..##", ".####."},
    {".####.", "##..##", "##..##", "##..##", "##..##", ".#####", "....##", "....##", "...##.", ".###.."},
}};

// Scoreboard digits on a 5 x 7 bulb grid.
const std::array<std::array<const char*, 7>, 10> kBulbDigits = {{
    {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."},
    {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."},
    {".###.", "#...#", "....#", "..##.", ".#...", "#....", "#####"},
    {"####.", "....#", "....#", ".###.", "....#", "....#", "####."},
    {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."},
    {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."},
    {".###.", "#....", "#....", "####.", "#...#", "#...#", ".###."},
    {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."},
    {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."},
    {".###.", "#...#", "#...#", ".####", "....#", "....#", ".###."},
}};

// Top-to-bottom colour of the small numerals: a warm bulb glow.
Rgb NumeralColour(int row) {
  static const Rgb ramp[10] = {pal::kCream, pal::kCream, pal::kYellow, pal::kYellow, pal::kYellow,
                               pal::kGold,  pal::kGold,  pal::kGold,   pal::kOrange, pal::kOrange};
  return ramp[row];
}

}  // namespace

Canvas DrawDigitStrip() {
  using namespace layout;
  Canvas strip(10 * kDigitCell, kDigitHeight);
  for (int d = 0; d < 10; ++d) {
    Canvas cell(kDigitCell, kDigitHeight);
    for (int row = 0; row < 10; ++row)
      for (int col = 0; col < 6; ++col)
        if (kNumerals[d][row][col] == '#') cell.Set(2 + col, 2 + row, NumeralColour(row));
    cell.Outline(pal::kWine, true);
    strip.Paste(cell, d * kDigitCell, 0);
  }
  return strip;
}

namespace {

// One bulb, 4 x 4 with its corners cut: lit with a hot centre and a glint,
// or a dark socket.
void DrawBulb(Canvas& c, int x, int y, bool lit) {
  if (lit) {
    c.Grid(x, y, {".yy.", "ywyy", "yyyo", ".oo."},
           {{'w', pal::kWhite}, {'y', pal::kYellow}, {'o', pal::kOrange}});
  } else {
    c.Grid(x, y, {".mm.", "mwmm", "mmmm", ".mm."}, {{'m', pal::kWine}, {'w', pal::kMaroon}});
  }
}

}  // namespace

Canvas DrawBigDigitStrip() {
  using namespace layout;
  Canvas strip(10 * kBigDigitCell, kBigDigitHeight);
  for (int d = 0; d < 10; ++d) {
    int x0 = d * kBigDigitCell + 4;  // the 24-pixel grid sits in the middle of its cell
    for (int row = 0; row < 7; ++row)
      for (int col = 0; col < 5; ++col)
        DrawBulb(strip, x0 + col * 5, row * 5, kBulbDigits[d][row][col] == '#');
  }
  return strip;
}

}  // namespace assetgen
