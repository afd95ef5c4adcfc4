/*
 * Draws shapes, grids and other canvases pixel by pixel into a row-by-row colour array. The
 * drawing methods write through Set, which drops points outside, so they need no clipping of their
 * own. The key colour doubles as "empty": Get returns it beyond the edges, and Paste and Outline
 * rely on that to tell painted pixels from bare ones. Mix and Shade return only colours the 5-6-5
 * screen can show.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

Rgb Mix(Rgb a, Rgb b, double t) {
  // t is not limited here; a channel that leaves 0..255 is clamped by Snap565.
  auto lerp = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
  return Snap565(lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b));
}

Rgb Shade(Rgb c, double factor) {
  auto scale = [factor](int x) { return static_cast<int>(std::lround(x * factor)); };
  return Snap565(scale(c.r), scale(c.g), scale(c.b));
}

bool DitherOn(double t, int x, int y) {
  static const int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  // The thresholds run from 1/32 to 31/32, so t = 0 never picks b and t = 1 always does. At t =
  // 0.5 the entries 0 to 7 pass, which is 8 pixels of 16.
  return t > (bayer[y & 3][x & 3] + 0.5) / 16.0;
}

Rgb Dither(Rgb a, Rgb b, double t, int x, int y) { return DitherOn(t, x, y) ? b : a; }

Canvas::Canvas(int width, int height, Rgb fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill) {}

Rgb Canvas::Get(int x, int y) const {
  if (!Inside(x, y)) return kKey;
  return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

void Canvas::Set(int x, int y, Rgb c) {
  if (Inside(x, y)) pixels_[static_cast<std::size_t>(y) * width_ + x] = c;
}

void Canvas::Fill(Rgb c) { std::fill(pixels_.begin(), pixels_.end(), c); }

void Canvas::FillRect(int x, int y, int w, int h, Rgb c) {
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) Set(i, j, c);
}

void Canvas::FrameRect(int x, int y, int w, int h, Rgb c) {
  for (int i = x; i < x + w; ++i) {
    Set(i, y, c);
    Set(i, y + h - 1, c);
  }
  for (int j = y; j < y + h; ++j) {
    Set(x, j, c);
    Set(x + w - 1, j, c);
  }
}

void Canvas::Line(int x0, int y0, int x1, int y1, Rgb c) {
  int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  // Bresenham's error term, with dy kept negative so one sum serves all directions. From (0, 0) to
  // (3, 1) it starts at 2 and paints (0, 0), (1, 0), (2, 1), (3, 1); both ends are included.
  int err = dx + dy;
  for (;;) {
    Set(x0, y0, c);
    if (x0 == x1 && y0 == y1) break;
    // Taken once before either step, so that both tests see the same error even after the first
    // has changed err.
    int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
}

void Canvas::Disk(double cx, double cy, double radius, Rgb c) { Ellipse(cx, cy, radius, radius, c); }

void Canvas::Ellipse(double cx, double cy, double rx, double ry, Rgb c) {
  // Also keeps the divisions by rx and ry below from dividing by zero.
  if (rx <= 0 || ry <= 0) return;
  int x0 = static_cast<int>(std::floor(cx - rx)), x1 = static_cast<int>(std::ceil(cx + rx));
  int y0 = static_cast<int>(std::floor(cy - ry)), y1 = static_cast<int>(std::ceil(cy + ry));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      double u = (x + 0.5 - cx) / rx, v = (y + 0.5 - cy) / ry;
      if (u * u + v * v <= 1.0) Set(x, y, c);
    }
}

void Canvas::Polygon(const std::vector<Point>& points, Rgb c) {
  if (points.size() < 3) return;
  double minY = points[0].y, maxY = points[0].y;
  for (const Point& p : points) {
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  std::vector<double> xs;
  for (int y = static_cast<int>(std::floor(minY)); y <= static_cast<int>(std::ceil(maxY)); ++y) {
    double sy = y + 0.5;
    xs.clear();
    for (std::size_t i = 0; i < points.size(); ++i) {
      Point a = points[i], b = points[(i + 1) % points.size()];
      // Each edge includes its upper end and excludes its lower one, so a vertex lying exactly on
      // the scan line is not counted twice and crossings come in pairs. Horizontal edges never
      // match, which keeps b.y - a.y from being zero.
      if ((a.y <= sy && b.y > sy) || (b.y <= sy && a.y > sy)) {
        xs.push_back(a.x + (sy - a.y) * (b.x - a.x) / (b.y - a.y));
      }
    }
    std::sort(xs.begin(), xs.end());
    for (std::size_t i = 0; i + 1 < xs.size(); i += 2) {
      // Keeps the pixels whose centres lie between the two crossings: 2.0 to 5.0 gives from = 2
      // and to = 4.
      int from = static_cast<int>(std::ceil(xs[i] - 0.5));
      int to = static_cast<int>(std::floor(xs[i + 1] - 0.5));
      for (int x = from; x <= to; ++x) Set(x, y, c);
    }
  }
}

void Canvas::Stroke(Point a, Point b, double width, Rgb c) {
  double r = width / 2;
  int x0 = static_cast<int>(std::floor(std::min(a.x, b.x) - r)), x1 = static_cast<int>(std::ceil(std::max(a.x, b.x) + r));
  int y0 = static_cast<int>(std::floor(std::min(a.y, b.y) - r)), y1 = static_cast<int>(std::ceil(std::max(a.y, b.y) + r));
  double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      double px = x + 0.5 - a.x, py = y + 0.5 - a.y;
      // Position of the nearest point on the segment, 0 at a and 1 at b. The clamp is what rounds
      // the ends; with a equal to b the stroke becomes a dot.
      double t = len2 > 0 ? std::clamp((px * dx + py * dy) / len2, 0.0, 1.0) : 0.0;
      double ex = px - t * dx, ey = py - t * dy;
      if (ex * ex + ey * ey <= r * r) Set(x, y, c);
    }
}

void Canvas::Grid(int x, int y, const std::vector<std::string>& rows,
                  const std::vector<std::pair<char, Rgb>>& legend) {
  // Rows may differ in length. If the legend lists a character twice, the later colour wins,
  // because the search does not stop at a match.
  for (std::size_t j = 0; j < rows.size(); ++j)
    for (std::size_t i = 0; i < rows[j].size(); ++i)
      for (const auto& [ch, colour] : legend)
        if (rows[j][i] == ch) Set(x + static_cast<int>(i), y + static_cast<int>(j), colour);
}

void Canvas::Paste(const Canvas& src, int x, int y) {
  for (int j = 0; j < src.Height(); ++j)
    for (int i = 0; i < src.Width(); ++i)
      if (!src.IsKey(i, j)) Set(x + i, y + j, src.Get(i, j));
}

void Canvas::Outline(Rgb c, bool diagonals) {
  // Tests read this copy; otherwise freshly painted outline pixels would count as drawn and the
  // outline would spread across the picture.
  Canvas before = *this;
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      if (!before.IsKey(x, y)) continue;
      bool touches = false;
      for (int dy = -1; dy <= 1 && !touches; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          if ((dx == 0 && dy == 0) || (!diagonals && dx != 0 && dy != 0)) continue;
          if (!before.IsKey(x + dx, y + dy)) {
            touches = true;
            break;
          }
        }
      if (touches) Set(x, y, c);
    }
}

void Canvas::Replace(Rgb from, Rgb to) {
  for (Rgb& p : pixels_)
    if (p == from) p = to;
}

Canvas Canvas::Mirrored() const {
  Canvas out(width_, height_);
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) out.Set(width_ - 1 - x, y, Get(x, y));
  return out;
}

Canvas Scale2x(const Canvas& src) {
  Canvas out(src.Width() * 2, src.Height() * 2);
  auto at = [&src](int x, int y) {
    // Repeats the border pixels outwards; Get alone would return the key there and could bring it
    // into the corners.
    x = std::clamp(x, 0, src.Width() - 1);
    y = std::clamp(y, 0, src.Height() - 1);
    return src.Get(x, y);
  };
  for (int y = 0; y < src.Height(); ++y)
    for (int x = 0; x < src.Width(); ++x) {
      Rgb p = at(x, y), a = at(x, y - 1), b = at(x + 1, y), c = at(x - 1, y), d = at(x, y + 1);
      Rgb e0 = p, e1 = p, e2 = p, e3 = p;
      // A quarter takes its neighbours' colour when the two beside it match and the other two
      // sides differ from them. With red above and left, blue right and below, the top left
      // quarter turns red and the bottom right blue. Colours are only copied, never blended, so
      // key pixels stay exact.
      if (c == a && c != d && a != b) e0 = a;
      if (a == b && a != c && b != d) e1 = b;
      if (d == c && d != b && c != a) e2 = c;
      if (b == d && b != a && d != c) e3 = d;
      out.Set(2 * x, 2 * y, e0);
      out.Set(2 * x + 1, 2 * y, e1);
      out.Set(2 * x, 2 * y + 1, e2);
      out.Set(2 * x + 1, 2 * y + 1, e3);
    }
  return out;
}

}  // namespace assetgen
