// A small RGB canvas for authoring the game's pictures: pixel grids with a
// palette, simple shapes, outlines and the 2x smoothing used on hand-drawn
// lettering. Every picture of the game is built on one of these.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace assetgen {

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(Rgb a, Rgb b) { return a.r == b.r && a.g == b.g && a.b == b.b; }
  friend bool operator!=(Rgb a, Rgb b) { return !(a == b); }
};

// The colour the game's blits treat as transparent.
constexpr Rgb kKey{0, 135, 0};

// Snaps a colour to what the 16-bit 5-6-5 screen can show, written back as the
// 8-bit value the screen's fields widen to. Authoring in these values means a
// picture looks on screen exactly as it does in the file.
constexpr Rgb Snap565(int r, int g, int b) {
  auto clamp = [](int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); };
  int r5 = (clamp(r) * 31 + 127) / 255;
  int g6 = (clamp(g) * 63 + 127) / 255;
  int b5 = (clamp(b) * 31 + 127) / 255;
  return Rgb{static_cast<std::uint8_t>(r5 << 3 | r5 >> 2),
             static_cast<std::uint8_t>(g6 << 2 | g6 >> 4),
             static_cast<std::uint8_t>(b5 << 3 | b5 >> 2)};
}

// Mixes two colours (t = 0 gives a, 1 gives b), snapped to the screen.
Rgb Mix(Rgb a, Rgb b, double t);
// Scales a colour's brightness, snapped to the screen.
Rgb Shade(Rgb c, double factor);

// Picks a or b for pixel (x, y) so that an area shows b with weight t
// (a 4 x 4 ordered dither: the pattern the eye averages into a blend).
Rgb Dither(Rgb a, Rgb b, double t, int x, int y);
// The same choice as a flag: true where the pattern shows b.
bool DitherOn(double t, int x, int y);

struct Point {
  double x = 0, y = 0;
};

class Canvas {
 public:
  Canvas() = default;
  Canvas(int width, int height, Rgb fill = kKey);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  Rgb Get(int x, int y) const;
  // Out-of-range writes are dropped, so shapes may run off the edges.
  void Set(int x, int y, Rgb c);
  bool IsKey(int x, int y) const { return !Inside(x, y) || Get(x, y) == kKey; }

  void Fill(Rgb c);
  void FillRect(int x, int y, int w, int h, Rgb c);
  void FrameRect(int x, int y, int w, int h, Rgb c);
  void Line(int x0, int y0, int x1, int y1, Rgb c);
  // Shapes are sampled at pixel centres: pixel (x, y) covers x..x+1.
  void Disk(double cx, double cy, double radius, Rgb c);
  void Ellipse(double cx, double cy, double rx, double ry, Rgb c);
  void Polygon(const std::vector<Point>& points, Rgb c);
  // A thick line with round ends.
  void Stroke(Point a, Point b, double width, Rgb c);

  // Draws a text grid: one string per row, each character looked up in the
  // legend; characters not in the legend are left alone.
  void Grid(int x, int y, const std::vector<std::string>& rows,
            const std::vector<std::pair<char, Rgb>>& legend);

  // Copies another canvas on top, skipping its transparent pixels.
  void Paste(const Canvas& src, int x, int y);
  // Paints every transparent pixel that touches a painted one (4 or 8
  // neighbours) in colour c: an outline around everything drawn so far.
  void Outline(Rgb c, bool diagonals);
  // Replaces one colour with another.
  void Replace(Rgb from, Rgb to);
  // Flips the picture left to right.
  Canvas Mirrored() const;

  const std::vector<Rgb>& Pixels() const { return pixels_; }

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Rgb> pixels_;
};

// Doubles a picture with the Scale2x rule, which keeps hard pixel edges but
// rounds off the stair steps of diagonals and curves.
Canvas Scale2x(const Canvas& src);

// A small deterministic random source (stars, noise, grain).
class Random {
 public:
  explicit Random(std::uint32_t seed) : state_(seed ? seed : 1) {}
  std::uint32_t Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  // Uniform in [0, 1).
  double Unit() { return (Next() >> 8) * (1.0 / 16777216.0); }
  int Range(int lo, int hi) { return lo + static_cast<int>(Next() % static_cast<std::uint32_t>(hi - lo + 1)); }

 private:
  std::uint32_t state_;
};

}  // namespace assetgen
