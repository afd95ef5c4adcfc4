#include "graphics/effects.h"

#include <cstdint>

#include "graphics/blit.h"
#include "graphics/display.h"
#include "graphics/object_table.h"
#include "graphics/pixel_rows.h"
#include "platform/display.h"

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
  if (!platform::FramesSeen()) return 1;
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

// What an effect returns when nothing it draws can be seen, without the
// tables it would prepare.
int Unseen(int x, int y, int object, int srcLeft, int srcTop, int srcRight, int srcBottom) {
  return RunEffectRows(x, y, object, srcLeft, srcTop, srcRight, srcBottom, [](const std::uint16_t*, std::uint16_t*, long) {});
}

// The back buffer's field layout, as InitDisplay probed it.
FieldLayout BackBufferFields() {
  return {{RedShift, GreenShift, BlueShift},
          {static_cast<std::uint32_t>(RedMax), static_cast<std::uint32_t>(GreenMax), static_cast<std::uint32_t>(BlueMax)}};
}

// Below this many pixels, filling the full two-field table costs more than
// it saves.
constexpr long kAlphaTableMinPixels = 6144;
// The same for the byte tables of the vector rows, which are cheaper.
constexpr long kRowTableMinPixels = 1024;

// Pixels of the source rectangle, before any clipping: what decides
// whether tables pay.
long AreaPixels(int srcLeft, int srcTop, int srcRight, int srcBottom) {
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
  if (!platform::FramesSeen()) return Unseen(x, y, object, srcLeft, srcTop, srcRight, srcBottom);
  const float weight = 1.0 - alpha;
  const double dw = weight, sw = alpha;
  const FieldLayout fields = BackBufferFields();

  const long pixels = AreaPixels(srcLeft, srcTop, srcRight, srcBottom);
  if (const AlphaRowFn alphaRow = PixelRows().alpha) {
    AlphaMix mix;
    PrepareAlphaMix(fields, dw, sw, pixels >= kRowTableMinPixels, &mix);
    return RunEffectRows(x, y, object, srcLeft, srcTop, srcRight, srcBottom,
                         [&](const std::uint16_t* s, std::uint16_t* d, long count) { alphaRow(s, d, count, mix); });
  }
  if (!fields.Small()) {
    return RunEffect(x, y, object, srcLeft, srcTop, srcRight, srcBottom, [&](std::uint32_t s, std::uint32_t d) {
      std::uint32_t out = 0;
      for (int k = 0; k < 3; ++k) out |= fields.Put(k, TruncToInt(fields.Get(k, d) * dw + fields.Get(k, s) * sw));
      return out;
    });
  }

  if (pixels < kAlphaTableMinPixels) {
    // The products of every field value with each weight, summed per pixel.
    double destTerm[3][64], sourceTerm[3][64];
    for (int i = 0; i < 3; ++i) {
      for (std::uint32_t v = 0; v <= fields.max[i]; ++v) {
        destTerm[i][v] = v * dw;
        sourceTerm[i][v] = v * sw;
      }
    }
    return RunEffect(x, y, object, srcLeft, srcTop, srcRight, srcBottom, [&](std::uint32_t s, std::uint32_t d) {
      std::uint32_t out = 0;
      for (int i = 0; i < 3; ++i)
        out |= fields.Put(i, TruncToInt(destTerm[i][fields.Get(i, d)] + sourceTerm[i][fields.Get(i, s)]));
      return out;
    });
  }

  // Every (destination, source) pair of each field, already in place. The
  // tables keep only the low 16 bits of each placed field: the pixel is
  // stored as 16 bits, so a spill past the top is lost either way.
  static std::uint16_t mixed[3][64 * 64];
  int bits[3];
  for (int i = 0; i < 3; ++i) {
    bits[i] = FieldBits(fields.max[i]);
    for (std::uint32_t dv = 0; dv <= fields.max[i]; ++dv)
      for (std::uint32_t sv = 0; sv <= fields.max[i]; ++sv)
        mixed[i][dv << bits[i] | sv] = static_cast<std::uint16_t>(fields.Put(i, TruncToInt(dv * dw + sv * sw)));
  }
  auto mix = [](auto layout) {
    using R = typename decltype(layout)::Red;
    using G = typename decltype(layout)::Green;
    using B = typename decltype(layout)::Blue;
    return [](std::uint32_t s, std::uint32_t d) {
      return static_cast<std::uint32_t>(mixed[0][R::Get(d) << R::kBits | R::Get(s)] |
                                        mixed[1][G::Get(d) << G::kBits | G::Get(s)] |
                                        mixed[2][B::Get(d) << B::kBits | B::Get(s)]);
    };
  };
  if (Layout565::Is(fields)) return RunEffect(x, y, object, srcLeft, srcTop, srcRight, srcBottom, mix(Layout565{}));
  if (Layout555::Is(fields)) return RunEffect(x, y, object, srcLeft, srcTop, srcRight, srcBottom, mix(Layout555{}));
  const int rb = bits[0], gb = bits[1], bb = bits[2];
  return RunEffect(x, y, object, srcLeft, srcTop, srcRight, srcBottom, [&](std::uint32_t s, std::uint32_t d) {
    return static_cast<std::uint32_t>(mixed[0][fields.Get(0, d) << rb | fields.Get(0, s)] |
                                      mixed[1][fields.Get(1, d) << gb | fields.Get(1, s)] |
                                      mixed[2][fields.Get(2, d) << bb | fields.Get(2, s)]);
  });
}

int DrawObjectBright(int x, int y, float brightness, int object, int srcLeft, int srcTop, int srcRight,
                     int srcBottom) {
  if (!platform::FramesSeen()) return Unseen(x, y, object, srcLeft, srcTop, srcRight, srcBottom);
  const double factor = brightness;
  const FieldLayout fields = BackBufferFields();
  if (const BrightRowFn brightRow = PixelRows().bright) {
    BrightScale scale;
    PrepareBrightScale(fields, factor,
                       AreaPixels(srcLeft, srcTop, srcRight, srcBottom) >= kRowTableMinPixels, &scale);
    return RunEffectRows(x, y, object, srcLeft, srcTop, srcRight, srcBottom,
                         [&](const std::uint16_t* s, std::uint16_t* d, long count) { brightRow(s, d, count, scale); });
  }
  if (!fields.Small()) {
    return RunEffect(x, y, object, srcLeft, srcTop, srcRight, srcBottom, [&](std::uint32_t s, std::uint32_t) {
      std::uint32_t out = 0;
      for (int k = 0; k < 3; ++k) out |= fields.Put(k, TruncToInt(fields.Get(k, s) * factor));
      return out;
    });
  }
  std::uint16_t scaled[3][64];
  for (int i = 0; i < 3; ++i) {
    for (std::uint32_t v = 0; v <= fields.max[i]; ++v)
      scaled[i][v] = static_cast<std::uint16_t>(fields.Put(i, TruncToInt(v * factor)));
  }
  auto scale = [&scaled](auto layout) {
    using R = typename decltype(layout)::Red;
    using G = typename decltype(layout)::Green;
    using B = typename decltype(layout)::Blue;
    return [&scaled](std::uint32_t s, std::uint32_t) {
      return static_cast<std::uint32_t>(scaled[0][R::Get(s)] | scaled[1][G::Get(s)] | scaled[2][B::Get(s)]);
    };
  };
  if (Layout565::Is(fields)) return RunEffect(x, y, object, srcLeft, srcTop, srcRight, srcBottom, scale(Layout565{}));
  if (Layout555::Is(fields)) return RunEffect(x, y, object, srcLeft, srcTop, srcRight, srcBottom, scale(Layout555{}));
  return RunEffect(x, y, object, srcLeft, srcTop, srcRight, srcBottom, [&](std::uint32_t s, std::uint32_t) {
    return static_cast<std::uint32_t>(scaled[0][fields.Get(0, s)] | scaled[1][fields.Get(1, s)] |
                                      scaled[2][fields.Get(2, s)]);
  });
}
