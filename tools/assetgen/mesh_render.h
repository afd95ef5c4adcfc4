// A tiny renderer for the rifle: solid shapes made of flat faces, seen
// through a pinhole camera, lit by one light and painted with a few shades
// per material, so that the result reads as pixel art rather than a render.
#pragma once

#include <array>
#include <vector>

#include "canvas.h"

namespace assetgen {

struct Vec3 {
  double x = 0, y = 0, z = 0;
};
inline Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec3 operator*(Vec3 a, double s) { return {a.x * s, a.y * s, a.z * s}; }
double Dot(Vec3 a, Vec3 b);
Vec3 Cross(Vec3 a, Vec3 b);
Vec3 Normalise(Vec3 v);

// A rotation and translation: p' = axes * p + origin, axes as columns.
struct Pose {
  Vec3 right{1, 0, 0}, up{0, 1, 0}, forward{0, 0, 1};
  Vec3 origin;
  Vec3 Apply(Vec3 p) const { return right * p.x + up * p.y + forward * p.z + origin; }
  Vec3 Turn(Vec3 v) const { return right * v.x + up * v.y + forward * v.z; }
};
// Rotations about the pose's own axes, in radians.
Pose Pitched(const Pose& pose, double angle);  // about its right axis, positive raises the front
Pose Yawed(const Pose& pose, double angle);    // about its up axis, positive turns the front right
Pose Rolled(const Pose& pose, double angle);   // about its forward axis, positive tilts the top right

// A material: its shades from darkest to lightest.
using Ramp = std::vector<Rgb>;

struct Face {
  std::vector<Vec3> corners;  // a flat convex polygon, in model space
  int material = 0;
};

class Mesh {
 public:
  // A box whose cross-section can change along z: (x half-width, y bottom,
  // y top) at the near end z0 and at the far end z1.
  void TaperedBox(double z0, double z1, std::array<double, 3> near, std::array<double, 3> far, int material);
  // A cylinder (or cone) along z around the line (x, y), with the given
  // number of sides.
  void Cylinder(double x, double y, double z0, double z1, double r0, double r1, int sides, int material);
  // A flat plate in the y-z plane (a sight blade, a trigger).
  void Blade(double x, double halfWidth, std::vector<std::array<double, 2>> outlineYz, int material);

  const std::vector<Face>& Faces() const { return faces_; }

 private:
  std::vector<Face> faces_;
};

struct Camera {
  double focal = 250;            // pixels at distance 1
  double centreX = 160, centreY = 120;  // where the line of sight meets the screen
  double offsetX = 0, offsetY = 0;      // top-left of the picture on the screen
  Vec3 light{-0.45, 0.75, -0.5};        // direction towards the light
};

// Renders the mesh placed by the pose into a width x height picture.
// Material shades are picked by how much each face is lit.
Canvas RenderMesh(const Mesh& mesh, const Pose& pose, const std::vector<Ramp>& materials, const Camera& camera,
                  int width, int height);

// Where a model-space point lands in the picture.
Point ProjectPoint(const Pose& pose, const Camera& camera, Vec3 p);

}  // namespace assetgen
