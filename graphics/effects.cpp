#include "graphics/effects.h"

#include <cstdint>

#include "graphics/blit.h"
#include "graphics/display.h"
#include "graphics/object_table.h"
#include "graphics/pixel_rows.h"

namespace {

// The part of the object to draw and where it goes, after clipping.
struct EffectArea {
  const Surface* source = nullptr;
  Surface* dest = nullptr;
  long srcX = 0, srcY = 0;
  long x = 0, y = 0;
  long w = 0, h = 0;
};

enum class Frame { kDraw, kNothing, kNoSurface };

// Clips against ClipRect in the fixed order the effects have always used,
// then (a safeguard the callers never need) keeps both rectangles inside
// their surfaces so no pixel outside them is read or written.
Frame PrepareEffect(int x, int y, int object, int srcLeft, int srcTop, int srcRight, int srcBottom,
                    EffectArea* area) {
  long w = static_cast<long>(srcRight) - srcLeft;
  long h = static_cast<long>(srcBottom) - srcTop;
  long sx = srcLeft, sy = srcTop, dx = x, dy = y;
  if (dx + w > ClipRect.right) w = ClipRect.right - dx;
  if (dy + h > ClipRect.bottom) h = ClipRect.bottom - dy;
  if (dx < ClipRect.left) {
    sx += ClipRect.left - dx;
    w -= ClipRect.left - dx;
    dx = ClipRect.left;
  }
  if (dy < ClipRect.top) {
    sy += ClipRect.top - dy;
    h -= ClipRect.top - dy;
    dy = ClipRect.top;
  }
  if (w < 0 || h < 0) return Frame::kNothing;

  const Surface* source = object >= 0 && object < kObjectCount ? ObjectTable[object].surface : nullptr;
  if (!source || !source->pixels || !BackBuffer || !BackBuffer->pixels) return Frame::kNoSurface;

  auto keepInside = [](long& from, long& to, long& length, long fromSize, long toSize) {
    if (from < 0) {
      to -= from;
      length += from;
      from = 0;
    }
    if (to < 0) {
      from -= to;
      length += to;
      to = 0;
    }
    if (from + length > fromSize) length = fromSize - from;
    if (to + length > toSize) length = toSize - to;
    if (length < 0) length = 0;
  };
  keepInside(sx, dx, w, source->width, BackBuffer->width);
  keepInside(sy, dy, h, source->height, BackBuffer->height);

  area->source = source;
  area->dest = BackBuffer;
  area->srcX = sx;
  area->srcY = sy;
  area->x = dx;
  area->y = dy;
  area->w = w;
  area->h = h;
  return Frame::kDraw;
}

// Runs rowOp(source, dest, count) over every row of the area.
template <typename RowOp>
int RunEffectRows(int x, int y, int object, int srcLeft, int srcTop, int srcRight, int srcBottom, RowOp rowOp) {
  EffectArea area;
  switch (PrepareEffect(x, y, object, srcLeft, srcTop, srcRight, srcBottom, &area)) {
    case Frame::kNothing: return 1;
    case Frame::kNoSurface: return 0;
    case Frame::kDraw: break;
  }
  for (long row = 0; row < area.h; ++row) {
    const std::uint16_t* s = area.source->Row(static_cast<int>(area.srcY + row)) + area.srcX;
    std::uint16_t* d = area.dest->Row(static_cast<int>(area.y + row)) + area.x;
    rowOp(s, d, area.w);
  }
  return 1;
}

// Runs op(source, dest) -> new dest over the area, skipping source pixels 0.
template <typename Op>
int RunEffect(int x, int y, int object, int srcLeft, int srcTop, int srcRight, int srcBottom, Op op) {
  return RunEffectRows(x, y, object, srcLeft, srcTop, srcRight, srcBottom,
                       [&op](const std::uint16_t* s, std::uint16_t* d, long count) {
                         for (long i = 0; i < count; ++i) {
                           const std::uint32_t sp = s[i];
                           if (sp != 0) d[i] = static_cast<std::uint16_t>(op(sp, static_cast<std::uint32_t>(d[i])));
                         }
                       });
}

// One colour field of the back buffer's format.
struct Field {
  int shift;
  std::uint32_t max;
  std::uint32_t Get(std::uint32_t p) const { return (p >> shift) & max; }
  // A field value put back in place, unmasked: a value past the field's
  // maximum spills into the neighbouring bits.
  std::uint32_t Put(std::int32_t v) const { return static_cast<std::uint32_t>(v) << shift; }
};

struct Fields {
  Field f[3];
  Fields()
      : f{{RedShift, static_cast<std::uint32_t>(RedMax)},
          {GreenShift, static_cast<std::uint32_t>(GreenMax)},
          {BlueShift, static_cast<std::uint32_t>(BlueMax)}} {}
  // Tables are built for fields of up to 6 bits, the 16-bit formats.
  bool Small() const { return f[0].max < 64 && f[1].max < 64 && f[2].max < 64; }
  FieldLayout Layout() const {
    return {{f[0].shift, f[1].shift, f[2].shift}, {f[0].max, f[1].max, f[2].max}};
  }
  bool Is(const PixelFormat& format) const {
    const std::uint32_t masks[3] = {format.redMask, format.greenMask, format.blueMask};
    for (int i = 0; i < 3; ++i)
      if ((f[i].max << f[i].shift) != masks[i]) return false;
    return true;
  }
};

// The field layout of a common format fixed at compile time, so the
// unpacking in the inner loops is constant shifts and masks.
template <int RedShiftC, int GreenShiftC, int BlueShiftC, int RedBitsC, int GreenBitsC, int BlueBitsC>
struct Layout {
  static constexpr int kRedBits = RedBitsC, kGreenBits = GreenBitsC, kBlueBits = BlueBitsC;
  static std::uint32_t R(std::uint32_t p) { return (p >> RedShiftC) & ((1u << RedBitsC) - 1); }
  static std::uint32_t G(std::uint32_t p) { return (p >> GreenShiftC) & ((1u << GreenBitsC) - 1); }
  static std::uint32_t B(std::uint32_t p) { return (p >> BlueShiftC) & ((1u << BlueBitsC) - 1); }
};

// Bits of a field whose maximum is max (a run of ones from bit 0).
int FieldBits(std::uint32_t max) {
  int bits = 0;
  while (max >> bits) ++bits;
  return bits;
}

// Below this many pixels, filling the full two-field table costs more than
// it saves.
constexpr long kAlphaTableMinPixels = 6144;
// The same for the byte tables of the vector rows, which are cheaper.
constexpr long kRowTableMinPixels = 1024;

long AreaPixels(int x, int y, int srcLeft, int srcTop, int srcRight, int srcBottom) {
  (void)x, (void)y;
  const long w = static_cast<long>(srcRight) - srcLeft, h = static_cast<long>(srcBottom) - srcTop;
  return w > 0 && h > 0 ? w * h : 0;
}

}  // namespace

int DrawObjectHalf(int x, int y, int object, int srcLeft, int srcTop, int srcRight, int srcBottom) {
  const std::uint16_t mask = static_cast<std::uint16_t>(HalfMask);
  const HalfRowFn half = PixelRows().half;
  return RunEffectRows(x, y, object, srcLeft, srcTop, srcRight, srcBottom,
                       [=](const std::uint16_t* s, std::uint16_t* d, long count) { half(s, d, count, mask); });
}

int DrawObjectAlpha(int x, int y, float alpha, int object, int srcLeft, int srcTop, int srcRight,
                    int srcBottom) {
  // The destination's weight is computed once, as a float; the mix of each
  // field is a double sum truncated toward zero.
  const float weight = 1.0 - alpha;
  const double dw = weight, sw = alpha;
  const Fields fields;

  const long pixels = AreaPixels(x, y, srcLeft, srcTop, srcRight, srcBottom);
  if (const AlphaRowFn alphaRow = PixelRows().alpha) {
    AlphaMix mix;
    PrepareAlphaMix(fields.Layout(), dw, sw, pixels >= kRowTableMinPixels, &mix);
    return RunEffectRows(x, y, object, srcLeft, srcTop, srcRight, srcBottom,
                         [&](const std::uint16_t* s, std::uint16_t* d, long count) { alphaRow(s, d, count, mix); });
  }
  if (!fields.Small()) {
    return RunEffect(x, y, object, srcLeft, srcTop, srcRight, srcBottom, [&](std::uint32_t s, std::uint32_t d) {
      std::uint32_t out = 0;
      for (const Field& f : fields.f) out |= f.Put(TruncToInt(f.Get(d) * dw + f.Get(s) * sw));
      return out;
    });
  }

  if (pixels < kAlphaTableMinPixels) {
    // The products of every field value with each weight, summed per pixel.
    double destTerm[3][64], sourceTerm[3][64];
    for (int i = 0; i < 3; ++i) {
      for (std::uint32_t v = 0; v <= fields.f[i].max; ++v) {
        destTerm[i][v] = v * dw;
        sourceTerm[i][v] = v * sw;
      }
    }
    return RunEffect(x, y, object, srcLeft, srcTop, srcRight, srcBottom, [&](std::uint32_t s, std::uint32_t d) {
      std::uint32_t out = 0;
      for (int i = 0; i < 3; ++i) {
        const Field& f = fields.f[i];
        out |= f.Put(TruncToInt(destTerm[i][f.Get(d)] + sourceTerm[i][f.Get(s)]));
      }
      return out;
    });
  }

  // Every (destination, source) pair of each field, already in place. The
  // tables keep only the low 16 bits of each placed field: the pixel is
  // stored as 16 bits, so a spill past the top is lost either way.
  static std::uint16_t mixed[3][64 * 64];
  int bits[3];
  for (int i = 0; i < 3; ++i) {
    const Field& f = fields.f[i];
    bits[i] = FieldBits(f.max);
    for (std::uint32_t dv = 0; dv <= f.max; ++dv)
      for (std::uint32_t sv = 0; sv <= f.max; ++sv)
        mixed[i][dv << bits[i] | sv] = static_cast<std::uint16_t>(f.Put(TruncToInt(dv * dw + sv * sw)));
  }
  const Field r = fields.f[0], g = fields.f[1], b = fields.f[2];
  auto mix = [](auto layout) {
    using L = decltype(layout);
    return [](std::uint32_t s, std::uint32_t d) {
      return static_cast<std::uint32_t>(mixed[0][L::R(d) << L::kRedBits | L::R(s)] |
                                        mixed[1][L::G(d) << L::kGreenBits | L::G(s)] |
                                        mixed[2][L::B(d) << L::kBlueBits | L::B(s)]);
    };
  };
  if (fields.Is(kPixelFormat565))
    return RunEffect(x, y, object, srcLeft, srcTop, srcRight, srcBottom, mix(Layout<11, 5, 0, 5, 6, 5>{}));
  if (fields.Is(kPixelFormat555))
    return RunEffect(x, y, object, srcLeft, srcTop, srcRight, srcBottom, mix(Layout<10, 5, 0, 5, 5, 5>{}));
  const int rb = bits[0], gb = bits[1], bb = bits[2];
  return RunEffect(x, y, object, srcLeft, srcTop, srcRight, srcBottom, [&](std::uint32_t s, std::uint32_t d) {
    return static_cast<std::uint32_t>(mixed[0][r.Get(d) << rb | r.Get(s)] | mixed[1][g.Get(d) << gb | g.Get(s)] |
                                      mixed[2][b.Get(d) << bb | b.Get(s)]);
  });
}

int DrawObjectBright(int x, int y, float brightness, int object, int srcLeft, int srcTop, int srcRight,
                     int srcBottom) {
  const double factor = brightness;
  const Fields fields;
  if (const BrightRowFn brightRow = PixelRows().bright) {
    BrightScale scale;
    PrepareBrightScale(fields.Layout(), factor,
                       AreaPixels(x, y, srcLeft, srcTop, srcRight, srcBottom) >= kRowTableMinPixels, &scale);
    return RunEffectRows(x, y, object, srcLeft, srcTop, srcRight, srcBottom,
                         [&](const std::uint16_t* s, std::uint16_t* d, long count) { brightRow(s, d, count, scale); });
  }
  if (!fields.Small()) {
    return RunEffect(x, y, object, srcLeft, srcTop, srcRight, srcBottom, [&](std::uint32_t s, std::uint32_t) {
      std::uint32_t out = 0;
      for (const Field& f : fields.f) out |= f.Put(TruncToInt(f.Get(s) * factor));
      return out;
    });
  }
  std::uint16_t scaled[3][64];
  for (int i = 0; i < 3; ++i) {
    for (std::uint32_t v = 0; v <= fields.f[i].max; ++v)
      scaled[i][v] = static_cast<std::uint16_t>(fields.f[i].Put(TruncToInt(v * factor)));
  }
  auto scale = [&scaled](auto layout) {
    using L = decltype(layout);
    return [&scaled](std::uint32_t s, std::uint32_t) {
      return static_cast<std::uint32_t>(scaled[0][L::R(s)] | scaled[1][L::G(s)] | scaled[2][L::B(s)]);
    };
  };
  if (fields.Is(kPixelFormat565))
    return RunEffect(x, y, object, srcLeft, srcTop, srcRight, srcBottom, scale(Layout<11, 5, 0, 5, 6, 5>{}));
  if (fields.Is(kPixelFormat555))
    return RunEffect(x, y, object, srcLeft, srcTop, srcRight, srcBottom, scale(Layout<10, 5, 0, 5, 5, 5>{}));
  const Field r = fields.f[0], g = fields.f[1], b = fields.f[2];
  return RunEffect(x, y, object, srcLeft, srcTop, srcRight, srcBottom, [&](std::uint32_t s, std::uint32_t) {
    return static_cast<std::uint32_t>(scaled[0][r.Get(s)] | scaled[1][g.Get(s)] | scaled[2][b.Get(s)]);
  });
}
