/*
 * Builds solids as lists of flat polygons in model space and draws them into a small canvas. The
 * Mesh methods append faces without regard to winding, because RenderMesh turns the normals
 * towards the eye itself. RenderMesh takes each face through the pose, clips it at a near plane,
 * picks one flat shade and fills triangles against a depth buffer, so faces need no sorting. The
 * eye sits at the origin looking along +z.
 */
#include "mesh_render.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace assetgen {

double Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
// A zero vector comes back unchanged instead of being divided by zero; RenderMesh relies on that
// to spot a degenerate normal.
Vec3 Normalise(Vec3 v) {
  double l = std::sqrt(Dot(v, v));
  return l > 0 ? v * (1.0 / l) : v;
}

namespace {

// The axis must have unit length, or the vector is distorted as well as turned.
Vec3 RotateAbout(Vec3 v, Vec3 axis, double angle) {
  // Rodrigues' rotation formula.
  double c = std::cos(angle), s = std::sin(angle);
  return v * c + Cross(axis, v) * s + axis * (Dot(axis, v) * (1 - c));
}

}  // namespace

// The right axis is the hinge and stays put while the other two turn together, so the axes keep
// their right angles; the origin is untouched.
Pose Pitched(const Pose& pose, double angle) {
  Pose p = pose;
  p.up = RotateAbout(pose.up, pose.right, angle);
  p.forward = RotateAbout(pose.forward, pose.right, angle);
  return p;
}

Pose Yawed(const Pose& pose, double angle) {
  Pose p = pose;
  p.right = RotateAbout(pose.right, pose.up, -angle);
  p.forward = RotateAbout(pose.forward, pose.up, -angle);
  return p;
}

Pose Rolled(const Pose& pose, double angle) {
  Pose p = pose;
  p.right = RotateAbout(pose.right, pose.forward, -angle);
  p.up = RotateAbout(pose.up, pose.forward, -angle);
  return p;
}

// The near and far edges of each side stay parallel whatever the taper, so the quads are flat, as
// one normal per face requires.
void Mesh::TaperedBox(double z0, double z1, std::array<double, 3> n, std::array<double, 3> f, int material) {
  // Corners: near/far, left/right, bottom/top.
  auto corner = [&](bool far, bool right, bool top) {
    const auto& s = far ? f : n;
    return Vec3{right ? s[0] : -s[0], top ? s[2] : s[1], far ? z1 : z0};
  };
  auto quad = [&](Vec3 a, Vec3 b, Vec3 c, Vec3 d) { faces_.push_back({{a, b, c, d}, material}); };
  quad(corner(0, 0, 0), corner(0, 1, 0), corner(0, 1, 1), corner(0, 0, 1));  // near end
  quad(corner(1, 0, 0), corner(1, 0, 1), corner(1, 1, 1), corner(1, 1, 0));  // far end
  quad(corner(0, 0, 1), corner(0, 1, 1), corner(1, 1, 1), corner(1, 0, 1));  // top
  quad(corner(0, 0, 0), corner(1, 0, 0), corner(1, 1, 0), corner(0, 1, 0));  // bottom
  quad(corner(0, 0, 0), corner(0, 0, 1), corner(1, 0, 1), corner(1, 0, 0));  // left
  quad(corner(0, 1, 0), corner(1, 1, 0), corner(1, 1, 1), corner(0, 1, 1));  // right
}

// Needs at least three sides, since RenderMesh reads the first three corners of a face without
// checking.
void Mesh::Cylinder(double x, double y, double z0, double z1, double r0, double r1, int sides, int material) {
  constexpr double kPi = 3.14159265358979323846;
  std::vector<Vec3> nearCap, farCap;
  for (int i = 0; i < sides; ++i) {
    // The half step turns a flat, not a corner, to the side: four sides put corners at 45, 135,
    // 225 and 315 degrees, so a radius of 1 reaches about 0.71 along x.
    double a = 2 * kPi * (i + 0.5) / sides;
    double cx = std::cos(a), cy = std::sin(a);
    nearCap.push_back({x + r0 * cx, y + r0 * cy, z0});
    farCap.push_back({x + r1 * cx, y + r1 * cy, z1});
  }
  for (int i = 0; i < sides; ++i) {
    int j = (i + 1) % sides;
    faces_.push_back({{nearCap[i], farCap[i], farCap[j], nearCap[j]}, material});
  }
  faces_.push_back({nearCap, material});
  faces_.push_back({farCap, material});
}

// The outline must be convex with at least three points, because the plates are filled as triangle
// fans from their first corner.
void Mesh::Blade(double x, double halfWidth, std::vector<std::array<double, 2>> outline, int material) {
  std::vector<Vec3> left, right;
  for (auto [y, z] : outline) {
    left.push_back({x - halfWidth, y, z});
    right.push_back({x + halfWidth, y, z});
  }
  faces_.push_back({left, material});
  faces_.push_back({right, material});
  for (std::size_t i = 0; i < outline.size(); ++i) {
    std::size_t j = (i + 1) % outline.size();
    faces_.push_back({{left[i], left[j], right[j], right[i]}, material});
  }
}

// Does no near clipping, so the point must end up in front of the eye (w.z > 0). With the default
// camera, a posed point (0.2, 0.2, 1) lands at (210, 70): y is subtracted because rows run
// downwards.
Point ProjectPoint(const Pose& pose, const Camera& camera, Vec3 p) {
  Vec3 w = pose.Apply(p);
  return {camera.centreX + camera.focal * w.x / w.z - camera.offsetX,
          camera.centreY - camera.focal * w.y / w.z - camera.offsetY};
}

Canvas RenderMesh(const Mesh& mesh, const Pose& pose, const std::vector<Ramp>& materials, const Camera& camera,
                  int width, int height) {
  constexpr double kNear = 0.08;
  Canvas picture(width, height);
  std::vector<double> depth(static_cast<std::size_t>(width) * height, std::numeric_limits<double>::infinity());
  const Vec3 light = Normalise(camera.light);

  for (const Face& face : mesh.Faces()) {
    std::vector<Vec3> world;
    for (const Vec3& p : face.corners) world.push_back(pose.Apply(p));
    // Face normal, turned towards the camera (closed shapes hide their backs
    // behind their fronts in the depth test).
    Vec3 n = Normalise(Cross(world[1] - world[0], world[2] - world[0]));
    // The first three corners give no normal when two coincide, as on a cone's side with r1 = 0,
    // where corners 1 and 2 meet at the tip.
    if (Dot(n, n) == 0 && world.size() > 3) n = Normalise(Cross(world[2] - world[0], world[3] - world[0]));
    if (Dot(n, world[0]) > 0) n = n * -1.0;
    // Clip against the near plane.
    std::vector<Vec3> clipped;
    for (std::size_t i = 0; i < world.size(); ++i) {
      Vec3 a = world[i], b = world[(i + 1) % world.size()];
      bool ina = a.z >= kNear, inb = b.z >= kNear;
      if (ina) clipped.push_back(a);
      if (ina != inb) {
        // The ends lie on opposite sides of the plane, so the divisor cannot be zero. From z =
        // 0.04 to 0.12, t is 0.5.
        double t = (kNear - a.z) / (b.z - a.z);
        clipped.push_back(a + (b - a) * t);
      }
    }
    if (clipped.size() < 3) continue;
    // Shade: diffuse light with a little ambient, picked from the ramp.
    const Ramp& ramp = materials[face.material];
    double lit = 0.25 + 0.75 * std::max(0.0, Dot(n, light));
    // Full light would index one past the end: with four shades, lit = 1 gives 4, clamped to 3,
    // while lit = 0.625 gives 2.
    int shade = std::clamp(static_cast<int>(lit * ramp.size()), 0, static_cast<int>(ramp.size()) - 1);
    Rgb colour = ramp[shade];
    // Fan into triangles and fill with a depth test (1/z is linear on screen).
    std::vector<Point> screen;
    std::vector<double> inv;
    for (const Vec3& p : clipped) {
      // Same projection as ProjectPoint, for points already posed; keep the two in step or
      // projected points will drift off the picture.
      screen.push_back({camera.centreX + camera.focal * p.x / p.z - camera.offsetX,
                        camera.centreY - camera.focal * p.y / p.z - camera.offsetY});
      inv.push_back(1.0 / p.z);
    }
    for (std::size_t k = 1; k + 1 < screen.size(); ++k) {
      Point a = screen[0], b = screen[k], c = screen[k + 1];
      double area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
      // Edge-on triangles cover nothing, and the weights below divide by this area.
      if (std::abs(area) < 1e-9) continue;
      int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
      int x1 = std::min(width - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
      int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
      int y1 = std::min(height - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
      for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
          double px = x + 0.5, py = y + 0.5;
          // Dividing by the signed area makes the weights positive inside for either winding.
          double w0 = ((b.x - px) * (c.y - py) - (c.x - px) * (b.y - py)) / area;
          double w1 = ((c.x - px) * (a.y - py) - (a.x - px) * (c.y - py)) / area;
          double w2 = 1 - w0 - w1;
          if (w0 < 0 || w1 < 0 || w2 < 0) continue;
          double iz = w0 * inv[0] + w1 * inv[k] + w2 * inv[k + 1];
          double z = 1.0 / iz;
          double& d = depth[static_cast<std::size_t>(y) * width + x];
          // The small margin lets the earlier face keep a pixel when depths tie, as along shared
          // edges.
          if (z < d - 1e-6) {
            d = z;
            picture.Set(x, y, colour);
          }
        }
    }
  }
  return picture;
}

}  // namespace assetgen
