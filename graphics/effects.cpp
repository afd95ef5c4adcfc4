#include "graphics/effects.h"

#include <cstdint>

#include "graphics/blit.h"
#include "graphics/display.h"
#include "graphics/object_table.h"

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

// Runs op(source, dest) -> new dest over the area, skipping source pixels 0.
template <typename Op>
int RunEffect(int x, int y, int object, int srcLeft, int srcTop, int srcRight, int srcBottom, Op op) {
  EffectArea area;
  switch (PrepareEffect(x, y, object, srcLeft, srcTop, srcRight, srcBottom, &area)) {
    case Frame::kNothing: return 1;
    case Frame::kNoSurface: return 0;
    case Frame::kDraw: break;
  }
  for (long row = 0; row < area.h; ++row) {
    const std::uint16_t* s = area.source->Row(static_cast<int>(area.srcY + row)) + area.srcX;
    std::uint16_t* d = area.dest->Row(static_cast<int>(area.y + row)) + area.x;
    for (long i = 0; i < area.w; ++i) {
      const std::uint32_t sp = s[i];
      if (sp != 0) d[i] = static_cast<std::uint16_t>(op(sp, static_cast<std::uint32_t>(d[i])));
    }
  }
  return 1;
}

// Conversion of a double to int by truncation toward zero; a value out of
// the int range gives the processor's "integer indefinite" 0x80000000.
inline std::int32_t TruncToInt(double v) {
  if (v > -2147483649.0 && v < 2147483648.0) return static_cast<std::int32_t>(v);
  return INT32_MIN;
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
};

// Below this many pixels, filling the full two-field table costs more than
// it saves.
constexpr long kAlphaTableMinPixels = 6144;

long AreaPixels(int x, int y, int srcLeft, int srcTop, int srcRight, int srcBottom) {
  (void)x, (void)y;
  const long w = static_cast<long>(srcRight) - srcLeft, h = static_cast<long>(srcBottom) - srcTop;
  return w > 0 && h > 0 ? w * h : 0;
}

}  // namespace

int DrawObjectHalf(int x, int y, int object, int srcLeft, int srcTop, int srcRight, int srcBottom) {
  const std::uint32_t mask = static_cast<std::uint32_t>(HalfMask);
  return RunEffect(x, y, object, srcLeft, srcTop, srcRight, srcBottom,
                   [mask](std::uint32_t s, std::uint32_t d) { return ((s >> 1) & mask) + ((d >> 1) & mask); });
}

int DrawObjectAlpha(int x, int y, float alpha, int object, int srcLeft, int srcTop, int srcRight,
                    int srcBottom) {
  // The destination's weight is computed once, as a float; the mix of each
  // field is a double sum truncated toward zero.
  const float weight = 1.0 - alpha;
  const double dw = weight, sw = alpha;
  const Fields fields;

  if (!fields.Small()) {
    return RunEffect(x, y, object, srcLeft, srcTop, srcRight, srcBottom, [&](std::uint32_t s, std::uint32_t d) {
      std::uint32_t out = 0;
      for (const Field& f : fields.f) out |= f.Put(TruncToInt(f.Get(d) * dw + f.Get(s) * sw));
      return out;
    });
  }

  if (AreaPixels(x, y, srcLeft, srcTop, srcRight, srcBottom) < kAlphaTableMinPixels) {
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

  // Every (destination, source) pair of each field, already in place.
  static std::uint32_t mixed[3][64 * 64];
  for (int i = 0; i < 3; ++i) {
    const Field& f = fields.f[i];
    for (std::uint32_t dv = 0; dv <= f.max; ++dv)
      for (std::uint32_t sv = 0; sv <= f.max; ++sv) mixed[i][dv * 64 + sv] = f.Put(TruncToInt(dv * dw + sv * sw));
  }
  const Field r = fields.f[0], g = fields.f[1], b = fields.f[2];
  return RunEffect(x, y, object, srcLeft, srcTop, srcRight, srcBottom, [&](std::uint32_t s, std::uint32_t d) {
    return mixed[0][r.Get(d) * 64 + r.Get(s)] | mixed[1][g.Get(d) * 64 + g.Get(s)] |
           mixed[2][b.Get(d) * 64 + b.Get(s)];
  });
}

int DrawObjectBright(int x, int y, float brightness, int object, int srcLeft, int srcTop, int srcRight,
                     int srcBottom) {
  const double factor = brightness;
  const Fields fields;
  if (!fields.Small()) {
    return RunEffect(x, y, object, srcLeft, srcTop, srcRight, srcBottom, [&](std::uint32_t s, std::uint32_t) {
      std::uint32_t out = 0;
      for (const Field& f : fields.f) out |= f.Put(TruncToInt(f.Get(s) * factor));
      return out;
    });
  }
  std::uint32_t scaled[3][64];
  for (int i = 0; i < 3; ++i) {
    for (std::uint32_t v = 0; v <= fields.f[i].max; ++v) scaled[i][v] = fields.f[i].Put(TruncToInt(v * factor));
  }
  const Field r = fields.f[0], g = fields.f[1], b = fields.f[2];
  return RunEffect(x, y, object, srcLeft, srcTop, srcRight, srcBottom, [&](std::uint32_t s, std::uint32_t) {
    return scaled[0][r.Get(s)] | scaled[1][g.Get(s)] | scaled[2][b.Get(s)];
  });
}
