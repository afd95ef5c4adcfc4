// The big lettering of the name and the kestrel emblem, shared by the logo,
// the title and the window icon.
#include <cmath>
#include <map>
#include <string>

#include "art.h"
#include "palette.h"

namespace assetgen {
namespace {

// Letters drawn at half size, strokes three pixels thick; they are doubled
// with Scale2x, which rounds their curves.
const std::map<char, std::vector<std::string>>& Letters() {
  static const std::map<char, std::vector<std::string>> letters = {
      {'K', {"###.....###", "###....###.", "###...###..", "###..###...", "###.###....", "######.....", "#####......",
             "######.....", "###.###....", "###..###...", "###...###..", "###....###.", "###.....###", "###.....###"}},
      {'E', {"##########", "##########", "###.......", "###.......", "###.......", "###.......", "########..",
             "########..", "###.......", "###.......", "###.......", "###.......", "##########", "##########"}},
      {'S', {"..#######..", ".#########.", "###.....###", "###........", "###........", ".########..", "..#########",
             "........###", "........###", "........###", "###.....###", "###.....###", ".#########.", "..#######.."}},
      {'T', {"###########", "###########", "....###....", "....###....", "....###....", "....###....", "....###....",
             "....###....", "....###....", "....###....", "....###....", "....###....", "....###....", "....###...."}},
      {'R', {"#########..", "##########.", "###.....###", "###.....###", "###.....###", "###.....###", "##########.",
             "#########..", "###...###..", "###....###.", "###....###.", "###.....###", "###.....###", "###.....###"}},
      {'A', {"...#####...", "..#######..", ".###...###.", "###.....###", "###.....###", "###.....###", "###.....###",
             "###########", "###########", "###.....###", "###.....###", "###.....###", "###.....###", "###.....###"}},
      {'V', {"###.....###", "###.....###", "###.....###", "###.....###", "###.....###", "###.....###", ".###...###.",
             ".###...###.", ".###...###.", "..###.###..", "..###.###..", "...#####...", "...#####...", "....###...."}},
      {'O', {"..#######..", ".#########.", "###.....###", "###.....###", "###.....###", "###.....###", "###.....###",
             "###.....###", "###.....###", "###.....###", "###.....###", "###.....###", ".#########.", "..#######.."}},
  };
  return letters;
}

constexpr int kLetterGap = 2;  // at half size
constexpr int kExtrude = 4;    // depth of the letters' sides

}  // namespace

Canvas DrawTitleLettering() {
  const std::string word = "KESTRAVO";
  int halfWidth = 0;
  for (char ch : word) halfWidth += static_cast<int>(Letters().at(ch)[0].size()) + kLetterGap;
  halfWidth -= kLetterGap;
  Canvas half(halfWidth, 14);
  int x = 0;
  for (char ch : word) {
    half.Grid(x, 0, Letters().at(ch), {{'#', pal::kWhite}});
    x += static_cast<int>(Letters().at(ch)[0].size()) + kLetterGap;
  }
  Canvas face = Scale2x(half);

  const int pad = 2;
  Canvas out(face.Width() + kExtrude + 2 * pad, face.Height() + kExtrude + 2 * pad);
  // The sides: the face pushed down and right, darker with depth.
  for (int d = kExtrude; d >= 1; --d) {
    Rgb side = d > kExtrude / 2 ? pal::kWine : pal::kMaroon;
    for (int j = 0; j < face.Height(); ++j)
      for (int i = 0; i < face.Width(); ++i)
        if (!face.IsKey(i, j)) out.Set(pad + i + d, pad + j + d, side);
  }
  // The face: a warm gradient from cream at the top to orange at the foot,
  // with a bright top edge and a red rim.
  const Rgb ramp[] = {pal::kCream, pal::kYellow, pal::kGold, pal::kOrange};
  for (int j = 0; j < face.Height(); ++j)
    for (int i = 0; i < face.Width(); ++i) {
      if (face.IsKey(i, j)) continue;
      double t = static_cast<double>(j) / (face.Height() - 1) * 3.0;
      int step = std::min(2, static_cast<int>(t));
      Rgb colour = Dither(ramp[step], ramp[step + 1], t - step, i, j);
      if (face.IsKey(i, j - 1)) colour = pal::kWhite;
      bool edge = face.IsKey(i - 1, j) || face.IsKey(i + 1, j) || face.IsKey(i, j + 1);
      if (edge && !face.IsKey(i, j - 1)) colour = pal::kRed;
      out.Set(pad + i, pad + j, colour);
    }
  out.Outline(pal::kBlack, true);
  return out;
}

namespace {

// The right half of the emblem in a 100 x 64 box, centre line at x = 50:
// a kestrel hovering, wings spread, tail fanned.
void EmblemHalf(Canvas& c, double s) {
  auto P = [s](double x, double y) { return Point{x * s, y * s}; };
  auto poly = [&](std::vector<Point> pts, Rgb colour) {
    for (Point& p : pts) p = P(p.x, p.y);
    c.Polygon(pts, colour);
  };
  // Wing: dark flight feathers outside, chestnut coverts inside.
  poly({{52, 22}, {66, 15}, {80, 10}, {98, 7}, {93, 12}, {94, 14}, {87, 17}, {88, 19}, {80, 22}, {80, 24}, {72, 27},
        {71, 29}, {62, 32}, {56, 34}},
       pal::kUmber);
  poly({{52, 22}, {64, 16}, {76, 13}, {82, 13}, {78, 18}, {70, 23}, {62, 28}, {55, 31}}, pal::kTan);
  poly({{53, 22}, {62, 18}, {70, 16}, {64, 21}, {56, 25}}, pal::kSand);
  // Spots on the coverts.
  for (Point p : {Point{60, 22}, Point{66, 20}, Point{72, 17}, Point{64, 25}, Point{58, 27}}) {
    Point q = P(p.x, p.y);
    c.Disk(q.x, q.y, 0.9 * s, pal::kBrown);
  }
  // Tail: grey with a black band and a pale tip.
  poly({{50, 36}, {54, 36}, {58, 56}, {50, 58}}, pal::kSilver);
  poly({{50, 52}, {57, 51}, {58, 55}, {50, 56}}, pal::kIron);
  poly({{50, 56}, {58, 55}, {58, 57}, {50, 59}}, pal::kPearl);
  // Body: buff breast with dark streaks.
  {
    Point q = P(50, 30);
    c.Ellipse(q.x, q.y, 7 * s, 10 * s, pal::kSand);
    c.Ellipse(q.x - 1 * s, q.y + 1 * s, 5.5 * s, 8 * s, pal::kCream);
    for (Point p : {Point{52, 28}, Point{54, 32}, Point{52, 35}}) {
      Point d = P(p.x, p.y);
      c.Disk(d.x, d.y, 0.7 * s, pal::kBrown);
    }
  }
  // Head: blue-grey crown, pale cheek, dark moustache, hooked beak.
  {
    Point q = P(50, 16);
    c.Disk(q.x, q.y, 6 * s, pal::kSilver);
    c.Ellipse(q.x + 2.2 * s, q.y + 1.8 * s, 3.2 * s, 3.0 * s, pal::kCream);
    Point m0 = P(52.6, 16.6), m1 = P(53.4, 21);
    c.Stroke(m0, m1, 1.3 * s, pal::kIron);
    Point e = P(52.4, 14.6);
    c.Disk(e.x, e.y, 1.35 * s, pal::kGold);
    c.Disk(e.x, e.y, 0.8 * s, pal::kBlack);
  }
}

}  // namespace

Canvas DrawEmblem(int size) {
  const double s = size / 100.0;
  const int w = size, h = static_cast<int>(std::ceil(64 * s));
  Canvas right(w, h);
  EmblemHalf(right, s);
  // Mirror the right half onto the left.
  Canvas both = right;
  Canvas mirrored = right.Mirrored();
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w / 2; ++x) both.Set(x, y, mirrored.Get(x, y));
  // Beak, in the middle.
  Point b = {50 * s, 19 * s};
  both.Polygon({{b.x - 1.6 * s, b.y - 1.5 * s}, {b.x + 1.6 * s, b.y - 1.5 * s}, {b.x, b.y + 2.2 * s}}, pal::kGold);
  both.Set(static_cast<int>(b.x), static_cast<int>(b.y + 1.5 * s), pal::kIron);
  both.Outline(pal::kBlack, true);
  return both;
}

}  // namespace assetgen
