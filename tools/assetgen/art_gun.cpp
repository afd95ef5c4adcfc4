// The player's rifle, seen over the shoulder from the bottom left of the
// screen: a wooden stock, a steel receiver and barrel, brass bands. It is
// modelled as a handful of solids and rendered in a few flat shades per
// material, so every frame of the raise and the recoil is the same rifle.
#include <algorithm>
#include <cmath>

#include "art.h"
#include "mesh_render.h"
#include "palette.h"

namespace assetgen {
namespace {

constexpr double kPi = 3.14159265358979323846;
enum Material { kWood, kMetal, kBrassParts, kMaterials };

const std::vector<Ramp>& Materials() {
  static const std::vector<Ramp> ramps = {
      {pal::kUmber, pal::kBrown, pal::kTan, pal::kSand},
      {pal::kNight, pal::kIron, pal::kSteel, Mix(pal::kSteel, pal::kSilver, 0.5), pal::kSilver},
      {pal::kBrassDark, pal::kBrass, pal::kGold, pal::kYellow},
  };
  return ramps;
}

// The rifle in its own frame: z along the barrel towards the muzzle, y up,
// x to the right; metres, the origin at the front of the receiver.
const Mesh& Rifle() {
  static const Mesh mesh = [] {
    Mesh m;
    m.TaperedBox(-0.64, -0.62, {0.023, -0.125, 0.014}, {0.023, -0.123, 0.014}, kBrassParts);  // butt plate
    m.TaperedBox(-0.62, -0.30, {0.022, -0.122, 0.014}, {0.019, -0.068, 0.012}, kWood);        // butt
    m.TaperedBox(-0.30, -0.16, {0.019, -0.068, 0.012}, {0.016, -0.036, 0.014}, kWood);        // wrist
    m.TaperedBox(-0.16, 0.0, {0.020, -0.034, 0.026}, {0.020, -0.034, 0.026}, kMetal);         // receiver
    m.Blade(0, 0.006, {{0.026, -0.06}, {0.042, -0.05}, {0.042, -0.03}, {0.026, -0.02}}, kMetal);  // rear sight
    m.TaperedBox(-0.10, -0.06, {0.034, -0.005, 0.012}, {0.034, -0.005, 0.012}, kMetal);       // bolt handle
    m.Cylinder(0.036, 0.003, -0.10, -0.06, 0.009, 0.009, 6, kBrassParts);                      // bolt knob
    m.Cylinder(0, 0.014, 0.0, 0.70, 0.017, 0.0145, 10, kMetal);                                // barrel
    m.TaperedBox(0.0, 0.44, {0.023, -0.040, 0.006}, {0.018, -0.024, 0.006}, kWood);           // forestock
    m.TaperedBox(0.14, 0.16, {0.025, -0.043, 0.028}, {0.025, -0.042, 0.028}, kBrassParts);    // bands
    m.TaperedBox(0.40, 0.42, {0.021, -0.028, 0.026}, {0.021, -0.027, 0.026}, kBrassParts);
    m.Cylinder(0, 0.014, 0.68, 0.71, 0.020, 0.020, 10, kBrassParts);                           // muzzle
    m.Blade(0, 0.004, {{0.028, 0.655}, {0.044, 0.66}, {0.044, 0.675}, {0.028, 0.675}}, kBrassParts);  // front sight
    return m;
  }();
  return mesh;
}

constexpr Vec3 kMuzzle{0, 0.014, 0.72};

Camera GunCamera() {
  Camera cam;
  cam.focal = 260;
  cam.offsetX = layout::kGunX;
  cam.offsetY = layout::kGunY;
  return cam;
}

// A pose that holds the receiver at `at` and points the barrel at the
// screen point (aimX, aimY), canted by `roll`.
Pose Aim(Vec3 at, double aimX, double aimY, double roll) {
  const Camera cam = GunCamera();
  const double far = 12;
  Vec3 target{(aimX - cam.centreX) / cam.focal * far, (cam.centreY - aimY) / cam.focal * far, far};
  Pose pose;
  pose.forward = Normalise(target - at);
  pose.right = Normalise(Cross({0, 1, 0}, pose.forward));
  pose.up = Cross(pose.forward, pose.right);
  pose.origin = at;
  return Rolled(pose, roll);
}

// The raised, aimed rifle, and how it moves from there.
constexpr Vec3 kReady{-0.20, -0.205, 0.58};
constexpr double kReadyAimX = 152, kReadyAimY = 60, kReadyRoll = -0.10;

Canvas Render(const Pose& pose) {
  Canvas c = RenderMesh(Rifle(), pose, Materials(), GunCamera(), layout::kGunWidth, layout::kGunHeight);
  c.Outline(pal::kNight, false);
  return c;
}

// The rifle (with its flash and smoke) in front of the booth.
Canvas InBooth(const Canvas& rifle, bool signLit) {
  Canvas c = DrawBooth(signLit);
  c.Paste(rifle, 0, 0);
  return c;
}

// A burst of light at the muzzle, pointing along the barrel.
void MuzzleFlash(Canvas& c, Point at, Point dir, double size) {
  Point side{-dir.y, dir.x};
  auto burst = [&](double length, double width, Rgb colour) {
    std::vector<Point> pts;
    const int spikes = 7;
    for (int i = 0; i < spikes * 2; ++i) {
      double a = kPi * i / spikes;
      double r = (i % 2 == 0) ? 1.0 : 0.45;
      // Longest along the barrel, shorter to the sides and behind.
      double along = std::cos(a), across = std::sin(a);
      double reach = (along > 0 ? length * (0.35 + 0.65 * along * along) : length * 0.3) * r;
      double spread = width * r;
      pts.push_back({at.x + dir.x * along * reach + side.x * across * spread,
                     at.y + dir.y * along * reach + side.y * across * spread});
    }
    c.Polygon(pts, colour);
  };
  burst(size * 1.0, size * 0.55, pal::kOrange);
  burst(size * 0.75, size * 0.40, pal::kGold);
  burst(size * 0.5, size * 0.26, pal::kYellow);
  c.Disk(at.x + dir.x * size * 0.12, at.y + dir.y * size * 0.12, size * 0.14, pal::kWhite);
}

// A puff of smoke drifting up from the muzzle, thinning as it spreads: the
// puff is a few overlapping blobs, dithered more sparsely as it fades.
void Smoke(Canvas& c, Point at, double radius, double density) {
  const Point blobs[] = {{0, 0}, {0.55, -0.45}, {-0.45, -0.35}, {0.1, -0.85}};
  const double sizes[] = {1.0, 0.75, 0.65, 0.55};
  for (int y = static_cast<int>(at.y - 2 * radius); y <= static_cast<int>(at.y + radius); ++y)
    for (int x = static_cast<int>(at.x - 2 * radius); x <= static_cast<int>(at.x + 2 * radius); ++x) {
      double best = 0;
      for (int i = 0; i < 4; ++i) {
        double dx = (x + 0.5 - (at.x + blobs[i].x * radius)) / (sizes[i] * radius);
        double dy = (y + 0.5 - (at.y + blobs[i].y * radius)) / (sizes[i] * radius);
        best = std::max(best, 1 - std::sqrt(dx * dx + dy * dy));
      }
      if (best <= 0) continue;
      // Denser in the middle of each blob, sparser at the edges.
      double cover = std::min(1.0, best * 2.5) * density;
      if (!DitherOn(cover, x, y)) continue;
      c.Set(x, y, best > 0.45 ? pal::kPearl : (best > 0.2 ? pal::kSilver : pal::kSteel));
    }
}

}  // namespace

std::vector<Canvas> DrawGunRaise() {
  std::vector<Canvas> frames;
  for (int k = 0; k <= 10; ++k) {
    // From below the screen, muzzle dipped and canted, up to the aim,
    // slowing as it settles.
    double t = k / 10.0;
    double e = 1 - (1 - t) * (1 - t);
    Vec3 at = kReady + Vec3{-0.04, -0.26, -0.02} * (1 - e);
    double aimY = kReadyAimY + 150 * (1 - e);
    double aimX = kReadyAimX - 30 * (1 - e);
    double roll = kReadyRoll - 0.40 * (1 - e);
    frames.push_back(InBooth(Render(Aim(at, aimX, aimY, roll)), k == 0));
  }
  return frames;
}

std::vector<Canvas> DrawGunFiring() {
  // Kick back and up, then settle back onto the aim.
  static const double kick[8] = {0.9, 1.0, 0.8, 0.55, 0.35, 0.2, 0.08, 0.02};
  std::vector<Canvas> frames;
  for (int k = 0; k < 8; ++k) {
    double s = kick[k];
    Vec3 at = kReady + Vec3{-0.01, 0.004, -0.045} * s;
    Pose pose = Aim(at, kReadyAimX + 6 * s, kReadyAimY - 30 * s, kReadyRoll - 0.05 * s);
    Canvas c = Render(pose);
    const Camera cam = GunCamera();
    Point m = ProjectPoint(pose, cam, kMuzzle);
    Point back = ProjectPoint(pose, cam, kMuzzle + Vec3{0, 0, -0.2});
    Point dir{m.x - back.x, m.y - back.y};
    double len = std::hypot(dir.x, dir.y);
    dir = {dir.x / len, dir.y / len};
    if (k == 0) MuzzleFlash(c, m, dir, 26);
    if (k == 1) MuzzleFlash(c, m, dir, 15);
    if (k >= 1 && k <= 6) {
      double t = (k - 1) / 5.0;
      Smoke(c, {m.x + dir.x * (4 + 8 * t) + 2 * t, m.y + dir.y * (4 + 8 * t) - 8 * t}, 2.5 + 3.5 * t, 1.0 - 0.8 * t);
    }
    frames.push_back(InBooth(c, false));
  }
  return frames;
}

}  // namespace assetgen
