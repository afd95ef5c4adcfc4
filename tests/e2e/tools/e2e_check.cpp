// kestravo-e2e-check: the measuring half of the end-to-end test. The driver
// script runs the real game under Xvfb and hands this program what it saw
// and heard:
//
//   e2e_check match SCREEN.xwd FRAME.png... [--png OUT.png] [--diff OUT.png]
//                   [--ignore X,Y,W,H]...
//       Does the X screen show one of the 320 x 240 frames, scaled by the
//       largest whole factor that fits and centred, with black around it?
//       Exit 0 and print the index of the frame that matched; exit 1 with the
//       closest frame and where it differs. --png keeps the screen as a PNG,
//       --diff marks the differing pixels. Each --ignore leaves out a
//       rectangle of the picture (in its own 320 x 240 pixels): a part that
//       changes while the rest shows one state, such as a countdown.
//   e2e_check geometry SCREEN.xwd
//       Prints "W H FACTOR X Y": the screen and where the picture must lie.
//   e2e_check heard DISK.raw FROM_BYTE WITH.wav WITHOUT.wav
//       The disk audio driver's output (44100 Hz, 16-bit stereo) from byte
//       FROM_BYTE on: is it audible, and does the sound that distinguishes the
//       two reference recordings (a run with a shot, one without) appear in
//       it? Exit 0 when both hold.
//   e2e_check picture FRAME.png
//       Exit 0 when the frame shows something: not one colour all over.
//   e2e_check seeds
//       For each cross-hair start 290 + k (k = 0..19), the smallest seed that
//       makes the first draw of rand() give it.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "scripts/tools/rgb_png.h"

namespace {

constexpr int kPictureWidth = 320;
constexpr int kPictureHeight = 240;
// Largest difference per channel still taken as the same colour: the game's
// 16-bit pixels reach the screen through whatever widening the renderer does,
// which may round where the reference frames repeat bits.
constexpr int kChannelTolerance = 8;

using Image = RgbImage;

bool ReadWholeFile(const char* path, std::vector<std::uint8_t>* out) {
  std::FILE* file = std::fopen(path, "rb");
  if (!file) return false;
  std::uint8_t chunk[65536];
  std::size_t n;
  while ((n = std::fread(chunk, 1, sizeof chunk, file)) > 0) out->insert(out->end(), chunk, chunk + n);
  std::fclose(file);
  return true;
}

std::uint32_t Big32(const std::uint8_t* p) {
  return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

int MaskShift(std::uint32_t mask) {
  int shift = 0;
  while (mask && !(mask & 1)) mask >>= 1, ++shift;
  return shift;
}

int MaskBits(std::uint32_t mask) {
  mask >>= MaskShift(mask);
  int bits = 0;
  while (mask & 1) mask >>= 1, ++bits;
  return bits;
}

std::uint8_t Widen(std::uint32_t value, int bits) {
  if (bits >= 8) return static_cast<std::uint8_t>(value >> (bits - 8));
  if (bits <= 0) return 0;
  return static_cast<std::uint8_t>(value * 255 / ((1u << bits) - 1));
}

// An X window dump of a TrueColor screen (what xwd -root writes): a header of
// big-endian 32-bit fields, the window name, the colour map, then Z pixmap rows.
bool ReadXwd(const char* path, Image* image) {
  std::vector<std::uint8_t> bytes;
  if (!ReadWholeFile(path, &bytes) || bytes.size() < 100) return false;
  const std::uint8_t* h = bytes.data();
  const std::uint32_t headerSize = Big32(h), version = Big32(h + 4), format = Big32(h + 8);
  const std::uint32_t width = Big32(h + 16), height = Big32(h + 20), byteOrder = Big32(h + 28);
  const std::uint32_t bitsPerPixel = Big32(h + 44), bytesPerLine = Big32(h + 48);
  const std::uint32_t redMask = Big32(h + 56), greenMask = Big32(h + 60), blueMask = Big32(h + 64);
  const std::uint32_t colours = Big32(h + 76);
  if (version != 7 || format != 2 || (bitsPerPixel != 32 && bitsPerPixel != 24)) {
    std::fprintf(stderr, "%s: not a 24- or 32-bit Z pixmap dump\n", path);
    return false;
  }
  const std::size_t start = static_cast<std::size_t>(headerSize) + static_cast<std::size_t>(colours) * 12;
  if (width == 0 || height == 0 || width > 16384 || height > 16384 ||
      start + static_cast<std::size_t>(bytesPerLine) * height > bytes.size() ||
      bytesPerLine < width * (bitsPerPixel / 8)) {
    std::fprintf(stderr, "%s: truncated dump\n", path);
    return false;
  }
  image->width = static_cast<int>(width);
  image->height = static_cast<int>(height);
  image->rgb.assign(static_cast<std::size_t>(width) * height * 3, 0);
  const int step = static_cast<int>(bitsPerPixel / 8);
  const int rs = MaskShift(redMask), gs = MaskShift(greenMask), bs = MaskShift(blueMask);
  const int rb = MaskBits(redMask), gb = MaskBits(greenMask), bb = MaskBits(blueMask);
  for (std::uint32_t y = 0; y < height; ++y) {
    const std::uint8_t* row = bytes.data() + start + static_cast<std::size_t>(y) * bytesPerLine;
    for (std::uint32_t x = 0; x < width; ++x) {
      const std::uint8_t* p = row + x * step;
      std::uint32_t v = 0;
      for (int i = 0; i < step; ++i) {
        v |= std::uint32_t(p[i]) << (byteOrder == 0 ? 8 * i : 8 * (step - 1 - i));
      }
      std::uint8_t* out = image->At(static_cast<int>(x), static_cast<int>(y));
      out[0] = Widen((v & redMask) >> rs, rb);
      out[1] = Widen((v & greenMask) >> gs, gb);
      out[2] = Widen((v & blueMask) >> bs, bb);
    }
  }
  return true;
}

struct Placement {
  int factor = 0;
  int x = 0;
  int y = 0;
};

// The largest whole factor at which the picture fits the screen, centred.
Placement PlaceOn(const Image& screen) {
  Placement p;
  p.factor = std::min(screen.width / kPictureWidth, screen.height / kPictureHeight);
  p.x = (screen.width - kPictureWidth * p.factor) / 2;
  p.y = (screen.height - kPictureHeight * p.factor) / 2;
  return p;
}

bool Near(const std::uint8_t* a, const std::uint8_t* b) {
  for (int c = 0; c < 3; ++c) {
    if (std::abs(int(a[c]) - int(b[c])) > kChannelTolerance) return false;
  }
  return true;
}

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
  bool Holds(int px, int py) const { return px >= x && py >= y && px < x + w && py < y + h; }
};

bool ParseRect(const char* text, Rect* rect) {
  char end = 0;
  return std::sscanf(text, "%d,%d,%d,%d%c", &rect->x, &rect->y, &rect->w, &rect->h, &end) == 4 &&
         rect->w > 0 && rect->h > 0;
}

struct Comparison {
  long differing = 0;
  int firstX = -1;
  int firstY = -1;
};

// Compares every pixel of the screen: inside the picture's place with the
// frame's pixel that covers it, outside with black. Pixels of the picture
// inside an ignored rectangle are not compared.
Comparison Compare(const Image& screen, const Image& frame, const Placement& p,
                   const std::vector<Rect>& ignored, Image* diff) {
  static const std::uint8_t kBlack[3] = {0, 0, 0};
  Comparison result;
  for (int y = 0; y < screen.height; ++y) {
    for (int x = 0; x < screen.width; ++x) {
      const int fx = p.factor ? (x - p.x) / p.factor : -1;
      const int fy = p.factor ? (y - p.y) / p.factor : -1;
      const bool inside = x >= p.x && y >= p.y && fx < kPictureWidth && fy < kPictureHeight;
      if (inside && std::any_of(ignored.begin(), ignored.end(),
                                [&](const Rect& r) { return r.Holds(fx, fy); })) {
        continue;
      }
      const std::uint8_t* want = inside ? frame.At(fx, fy) : kBlack;
      if (Near(screen.At(x, y), want)) continue;
      if (result.differing++ == 0) result.firstX = x, result.firstY = y;
      if (diff) {
        std::uint8_t* d = diff->At(x, y);
        d[0] = 255, d[1] = 0, d[2] = 255;
      }
    }
  }
  return result;
}

int Match(int argc, char** argv) {
  const char* screenPath = nullptr;
  const char* pngOut = nullptr;
  const char* diffOut = nullptr;
  std::vector<const char*> frames;
  std::vector<Rect> ignored;
  for (int i = 2; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--ignore") && i + 1 < argc) {
      Rect rect;
      if (!ParseRect(argv[++i], &rect)) {
        std::fprintf(stderr, "--ignore takes X,Y,W,H, not %s\n", argv[i]);
        return 2;
      }
      ignored.push_back(rect);
    } else if (!std::strcmp(argv[i], "--png") && i + 1 < argc) {
      pngOut = argv[++i];
    } else if (!std::strcmp(argv[i], "--diff") && i + 1 < argc) {
      diffOut = argv[++i];
    } else if (!screenPath) {
      screenPath = argv[i];
    } else {
      frames.push_back(argv[i]);
    }
  }
  if (!screenPath || frames.empty()) {
    std::fprintf(stderr, "usage: match SCREEN.xwd FRAME.png... [--png OUT] [--diff OUT] [--ignore X,Y,W,H]...\n");
    return 2;
  }
  Image screen;
  if (!ReadXwd(screenPath, &screen)) return 2;
  if (pngOut && !WriteRgbPng(pngOut, screen)) return 2;
  const Placement place = PlaceOn(screen);
  if (place.factor < 1) {
    std::printf("screen %dx%d is smaller than the picture\n", screen.width, screen.height);
    return 1;
  }
  int best = -1;
  Comparison bestResult;
  Image bestDiff;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    Image frame;
    if (!ReadRgbPng(frames[i], &frame)) return 2;
    if (frame.width != kPictureWidth || frame.height != kPictureHeight) {
      std::fprintf(stderr, "%s: not a %dx%d frame\n", frames[i], kPictureWidth, kPictureHeight);
      return 2;
    }
    Image diff = screen;
    const Comparison result = Compare(screen, frame, place, ignored, diffOut ? &diff : nullptr);
    if (best < 0 || result.differing < bestResult.differing) {
      best = static_cast<int>(i), bestResult = result;
      if (diffOut) bestDiff = std::move(diff);
    }
    if (result.differing == 0) break;
  }
  if (bestResult.differing == 0) {
    std::printf("%d\n", best);
    return 0;
  }
  std::printf("no frame matches; closest %s: %ld of %d pixels differ, the first at (%d, %d) of the screen\n",
              frames[best], bestResult.differing, screen.width * screen.height, bestResult.firstX,
              bestResult.firstY);
  if (diffOut) WriteRgbPng(diffOut, bestDiff);
  return 1;
}

int Geometry(int argc, char** argv) {
  if (argc != 3) return 2;
  Image screen;
  if (!ReadXwd(argv[2], &screen)) return 2;
  const Placement p = PlaceOn(screen);
  std::printf("%d %d %d %d %d\n", screen.width, screen.height, p.factor, p.x, p.y);
  return 0;
}

// Mono samples (left plus right, halved) of a RIFF WAVE file of 16-bit stereo.
bool ReadWaveMono(const char* path, std::vector<float>* out) {
  std::vector<std::uint8_t> bytes;
  if (!ReadWholeFile(path, &bytes) || bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) ||
      std::memcmp(bytes.data() + 8, "WAVE", 4)) {
    std::fprintf(stderr, "%s: not a RIFF WAVE file\n", path);
    return false;
  }
  std::size_t pos = 12;
  while (pos + 8 <= bytes.size()) {
    const std::uint8_t* c = bytes.data() + pos;
    const std::uint32_t size = c[4] | c[5] << 8 | c[6] << 16 | std::uint32_t(c[7]) << 24;
    if (!std::memcmp(c, "data", 4)) {
      const std::size_t end = std::min(bytes.size(), pos + 8 + static_cast<std::size_t>(size));
      for (std::size_t i = pos + 8; i + 4 <= end; i += 4) {
        const auto l = static_cast<std::int16_t>(bytes[i] | bytes[i + 1] << 8);
        const auto r = static_cast<std::int16_t>(bytes[i + 2] | bytes[i + 3] << 8);
        out->push_back((float(l) + float(r)) * 0.5f);
      }
      return true;
    }
    pos += 8 + size + (size & 1);
  }
  std::fprintf(stderr, "%s: no data chunk\n", path);
  return false;
}

int Heard(int argc, char** argv) {
  if (argc != 6) {
    std::fprintf(stderr, "usage: heard DISK.raw FROM_BYTE WITH.wav WITHOUT.wav\n");
    return 2;
  }
  std::vector<std::uint8_t> disk;
  if (!ReadWholeFile(argv[2], &disk)) {
    std::printf("no audio file %s: the game opened no sound device\n", argv[2]);
    return 1;
  }
  const long from = std::strtol(argv[3], nullptr, 10) / 4 * 4;
  std::vector<float> with, without;
  if (!ReadWaveMono(argv[4], &with) || !ReadWaveMono(argv[5], &without)) return 2;

  // The sound that only the first reference run made: the shot as the mixer
  // renders it, with everything both runs share taken away.
  const std::size_t common = std::min(with.size(), without.size());
  std::size_t first = common, last = 0;
  std::vector<float> only(common);
  for (std::size_t i = 0; i < common; ++i) {
    only[i] = with[i] - without[i];
    if (std::fabs(only[i]) > 1.0f) {
      if (first == common) first = i;
      last = i;
    }
  }
  if (first == common) {
    std::printf("the reference runs sound the same: the shot makes no sound in the headless game\n");
    return 1;
  }
  // A quarter of a second of the shot is plenty to recognise it.
  const std::size_t length = std::min<std::size_t>(last - first + 1, 11025);
  std::vector<float> shot(only.begin() + static_cast<long>(first), only.begin() + static_cast<long>(first + length));
  double shotEnergy = 0;
  for (float s : shot) shotEnergy += double(s) * s;

  // What the game played from the moment the key went down: two seconds.
  std::vector<float> heard;
  for (std::size_t i = static_cast<std::size_t>(std::max(0L, from)); i + 4 <= disk.size() && heard.size() < 88200; i += 4) {
    const auto l = static_cast<std::int16_t>(disk[i] | disk[i + 1] << 8);
    const auto r = static_cast<std::int16_t>(disk[i + 2] | disk[i + 3] << 8);
    heard.push_back((float(l) + float(r)) * 0.5f);
  }
  if (heard.size() < length) {
    std::printf("only %zu audio frames were written after the key went down\n", heard.size());
    return 1;
  }
  float peak = 0;
  for (float s : heard) peak = std::max(peak, std::fabs(s));

  // Normalised cross-correlation of the shot with the output at every offset.
  double bestScore = -1;
  std::size_t bestAt = 0;
  double window = 0;
  for (std::size_t i = 0; i < length; ++i) window += double(heard[i]) * heard[i];
  for (std::size_t at = 0; at + length <= heard.size(); ++at) {
    if (at > 0) {
      window += double(heard[at + length - 1]) * heard[at + length - 1] - double(heard[at - 1]) * heard[at - 1];
    }
    if (window <= 1.0) continue;
    double dot = 0;
    for (std::size_t i = 0; i < length; ++i) dot += double(heard[at + i]) * shot[i];
    const double score = dot / std::sqrt(shotEnergy * window);
    if (score > bestScore) bestScore = score, bestAt = at;
  }
  std::printf("after the key: peak %.0f of 32768; the shot found %.0f ms later with correlation %.2f\n", peak,
              bestAt * 1000.0 / 44100.0, bestScore);
  // Silence is a peak of a few units at most; a shot the mixer played is
  // recognised by its shape well above chance, whatever music plays with it.
  return peak >= 500 && bestScore >= 0.5 ? 0 : 1;
}

int Picture(int argc, char** argv) {
  if (argc != 3) return 2;
  Image frame;
  if (!ReadRgbPng(argv[2], &frame)) return 2;
  for (std::size_t i = 3; i < frame.rgb.size(); ++i) {
    if (frame.rgb[i] != frame.rgb[i % 3]) return 0;
  }
  std::printf("%s is one colour all over\n", argv[2]);
  return 1;
}

int Seeds() {
  for (int k = 0; k < 20; ++k) {
    for (unsigned seed = 1;; ++seed) {
      std::srand(seed);
      if (std::rand() % 20 == k) {
        std::printf("%u\n", seed);
        break;
      }
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "match") return Match(argc, argv);
  if (command == "geometry") return Geometry(argc, argv);
  if (command == "heard") return Heard(argc, argv);
  if (command == "picture") return Picture(argc, argv);
  if (command == "seeds") return Seeds();
  std::fprintf(stderr, "usage: %s match|geometry|heard|picture|seeds ...\n", argc > 0 ? argv[0] : "e2e_check");
  return 2;
}
