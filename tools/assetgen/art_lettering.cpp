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
// a kestrel hovering face on, wings spread and raised, tail fanned.
void EmblemHalf(Canvas& c, double s) {
  auto P = [s](double x, double y) { return Point{x * s, y * s}; };
  auto poly = [&](std::vector<Point> pts, Rgb colour) {
    for (Point& p : pts) p = P(p.x, p.y);
    c.Polygon(pts, colour);
  };
  auto disk = [&](double x, double y, double r, Rgb colour) {
    Point q = P(x, y);
    c.Disk(q.x, q.y, r * s, colour);
  };
  // Tail, behind the body: grey, fanned, a black band near the end and a
  // pale tip.
  poly({{50, 36}, {53, 36}, {58, 47}, {62, 53}, {57, 57}, {50, 58}}, pal::kSilver);
  poly({{50, 36}, {51, 36}, {52.5, 57.6}, {50, 58}}, pal::kPearl);
  poly({{50, 50.5}, {59.4, 49.5}, {61.2, 52}, {50, 54.2}}, pal::kIron);
  poly({{50, 54.2}, {61.2, 52}, {62, 53}, {57, 57}, {50, 58}}, pal::kCream);
  // Wing: chestnut coverts, a dark trailing band, near-black flight
  // feathers at the tip with a serrated edge.
  const std::vector<Point> wing = {{54, 24}, {62, 19}, {70, 14}, {79, 10}, {99, 3}, {95, 8},  {96, 10},
                                   {91, 12}, {92, 14}, {86, 16}, {87, 18}, {80, 21}, {80, 23}, {73, 27},
                                   {73, 29}, {66, 32}, {65, 34}, {58, 37}};
  poly(wing, pal::kBrown);
  // Feather lines across the flight feathers.
  for (auto [a, b] : {std::pair{Point{95, 8}, Point{82, 12}}, {Point{91, 12}, Point{80, 15}}, {Point{86, 16}, Point{77, 18}},
                      {Point{80, 21}, Point{72, 22}}, {Point{73, 27}, Point{66, 27}}})
    c.Stroke(P(a.x, a.y), P(b.x, b.y), 0.8 * s, pal::kUmber);
  poly({{54, 24}, {62, 19}, {70, 14}, {79, 10}, {82, 11}, {78, 18}, {70, 24}, {62, 29}, {56, 32}}, pal::kUmber);
  poly({{54, 24}, {62, 19}, {70, 14}, {79, 10}, {80, 11}, {74, 16}, {66, 22}, {58, 27}}, pal::kTan);
  poly({{54, 23}, {62, 18.5}, {70, 13.5}, {79, 9.5}, {79, 11}, {70, 15.5}, {62, 20.5}, {55, 25}}, pal::kSand);
  for (Point p : {Point{60, 23.5}, Point{65, 21}, Point{70, 18}, Point{74.5, 15}, Point{63, 25.5}, Point{68, 22.5}})
    disk(p.x, p.y, 0.95, pal::kUmber);
  // Body: buff breast streaked with brown, paler down the middle.
  {
    Point q = P(50, 30);
    c.Ellipse(q.x, q.y, 8 * s, 11.5 * s, pal::kTan);
    c.Ellipse(q.x - 0.5 * s, q.y + 0.5 * s, 6.5 * s, 10.5 * s, pal::kSand);
    c.Ellipse(q.x - 1.5 * s, q.y + 2 * s, 3 * s, 6 * s, Mix(pal::kSand, pal::kCream, 0.5));
    for (Point p : {Point{53, 25}, Point{55.5, 28}, Point{52.5, 30}, Point{55, 33}, Point{52, 35.5}})
      disk(p.x, p.y, 0.8, pal::kBrown);
  }
  // Head: slate-grey crown, pale face, dark eye in a yellow ring, the
  // kestrel's black moustache below it.
  disk(50, 14, 7.6, pal::kSteel);
  disk(49.5, 13.2, 7.0, pal::kSilver);
  {
    Point q = P(50, 17.5);
    c.Ellipse(q.x, q.y, 6.6 * s, 5.0 * s, pal::kCream);
  }
  c.Stroke(P(53.6, 15.5), P(54.2, 20.0), 1.7 * s, pal::kIron);
  disk(53.2, 13.4, 2.3, pal::kGold);
  disk(53.2, 13.4, 1.55, pal::kBlack);
  Point glint = P(53.6, 12.9);
  c.Set(static_cast<int>(glint.x), static_cast<int>(glint.y), pal::kWhite);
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
  // Beak, in the middle: yellow cere, grey hook.
  Point b = {50 * s, 16.8 * s};
  both.Polygon({{b.x - 1.8 * s, b.y - 1.2 * s}, {b.x + 1.8 * s, b.y - 1.2 * s}, {b.x + 1.2 * s, b.y + 0.6 * s},
                {b.x - 1.2 * s, b.y + 0.6 * s}},
               pal::kGold);
  both.Polygon({{b.x - 1.3 * s, b.y + 0.4 * s}, {b.x + 1.3 * s, b.y + 0.4 * s}, {b.x, b.y + 3.2 * s}}, pal::kSteel);
  both.Outline(pal::kBlack, true);
  return both;
}

}  // namespace assetgen
