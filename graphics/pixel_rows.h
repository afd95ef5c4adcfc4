// The inner loops of the colour-keyed blit and the pixel effects, one row at
// a time, in versions for the processor's vector units. Every version gives
// exactly the bits of the plain per-pixel arithmetic: the same integer
// operations, and for the mixes the same double-precision products, sum and
// truncation toward zero (out-of-range and NaN giving 0x80000000), only
// several pixels at once. Which version runs is chosen once, by what the
// processor supports.
#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>

#include "graphics/key_spans.h"
#include "graphics/pixel_fields.h"

// Conversion of a double to int by truncation toward zero; a value out of
// the int range gives the processor's "integer indefinite" 0x80000000.
inline std::int32_t TruncToInt(double v) {
  if (v > -2147483649.0 && v < 2147483648.0) return static_cast<std::int32_t>(v);
  return INT32_MIN;
}

// The mix as four byte tables, indexed by a field's value (0..63), the same
// for every field: the mix of destination value dv and source value sv is
//   a[dv] + b1[sv] - 1 + (rp[dv] >= rt[sv] ? 1 : 0).
// a and b are the whole parts of dv x destWeight and sv x sourceWeight; the
// ranks rp and rt order the fractional part of the one against one minus
// that of the other, so the comparison is the carry of the fractions' sum.
struct MixTables {
  alignas(16) std::uint8_t a[64];
  alignas(16) std::uint8_t rp[64];
  alignas(16) std::uint8_t b1[64];
  alignas(16) std::uint8_t rt[64];
  // The same as one word for each side: the mix is
  //   (destTerm[dv] + sourceTerm[sv]) >> kRankBits.
  static constexpr int kRankBits = 7;
  alignas(64) std::uint16_t destTerm[64];
  alignas(64) std::uint16_t sourceTerm[64];
};

// Two weights as integers over a common power of two, for the multiply-add
// of 16-bit pairs: weight x 2^(14 x limbs) split into 14-bit limbs, least
// first, (destination, source) in each. With both weights 0 or floats from
// 2^-23 to 1, four limbs hold them exactly; the truncated mix of values
// up to 63 is then integer arithmetic (see pixel_rows_madd_x86.cpp).
struct MaddWeights {
  int limbs = 0;  // 0: the weights do not fit
  alignas(16) std::int16_t pair[4][2];
  // One weight w as W = w x 2^24 (an integer up to 2^24) where the mix is a
  // single product: base + floor(v x w), with v = sv - dv and base dv for a
  // mix whose weights add up to exactly 1, or v = sv and base 0 for the
  // brightness. Then floor(v x w) = (v x (W >> 15) + floor(v x (W & 32767) /
  // 2^15)) >> 9, all in 16 bits (|v| <= 63).
  bool product = false;
  bool productFromDest = false;  // base dv, v = sv - dv
  std::int16_t productHigh = 0;  // W >> 15
  std::int16_t productLow = 0;   // W & 32767
};

// Everything a row of DrawObjectAlpha needs, worked out once per draw.
struct AlphaMix {
  FieldLayout fields;
  double destWeight = 0;
  double sourceWeight = 0;
  // True when the tables hold: fields of up to 6 bits and both weights
  // floats that are 0 or from 2^-23 to 1, where every product and every sum
  // of the mix is exact in double precision and no result is negative.
  bool tables = false;
  MixTables table;
  MaddWeights madd;  // the weights as limbs, when the fields are small
};

// withTables: build the tables where they hold (worth it for large draws).
void PrepareAlphaMix(const FieldLayout& fields, double destWeight, double sourceWeight, bool withTables,
                     AlphaMix* mix);

// Everything a row of DrawObjectBright needs.
struct BrightScale {
  FieldLayout fields;
  double factor = 0;
  // True when the fields have up to 6 bits and every result trunc(v x factor)
  // lies in 0..255; the tables, indexed by a field's value, then hold them
  // as bytes and as words.
  bool tables = false;
  alignas(16) std::uint8_t scaled[64];
  alignas(64) std::uint16_t words[64];
  MaddWeights madd;  // (0, factor) as limbs, when the fields are small
};

void PrepareBrightScale(const FieldLayout& fields, double factor, bool withTables, BrightScale* scale);

// d[i] = s[i] wherever s[i] is not the key.
using KeyedRowFn = void (*)(const std::uint16_t* s, std::uint16_t* d, long n, std::uint16_t key);
// d[i] = ((s[i] >> 1) & mask) + ((d[i] >> 1) & mask) wherever s[i] is not 0.
using HalfRowFn = void (*)(const std::uint16_t* s, std::uint16_t* d, long n, std::uint16_t mask);
// Each field: trunc(dF x destWeight + sF x sourceWeight), wherever s[i] is not 0.
using AlphaRowFn = void (*)(const std::uint16_t* s, std::uint16_t* d, long n, const AlphaMix& mix);
// Each field: trunc(sF x factor), wherever s[i] is not 0.
using BrightRowFn = void (*)(const std::uint16_t* s, std::uint16_t* d, long n, const BrightScale& scale);

// The colour-keyed blit of a picture by its spans: columns sx to sx + width
// of rows sy to sy + rows of the source, onto dest (the pixel that source
// column sx of row sy goes to); pitches in pixels.
struct SpanBlit {
  const KeySpans* spans;
  const std::uint16_t* source;
  long sourcePitch;
  std::uint16_t* dest;
  long destPitch;
  long sx, sy, width, rows;
  std::uint16_t key;
};
using SpanBlitFn = void (*)(const SpanBlit& blit);

// The blit of a picture opaque everywhere (KeySpans::solid): each row of
// the window copied, all of them at once where they follow one another in
// memory on both sides.
inline void CopySolidRows(const SpanBlit& blit) {
  const std::size_t rowBytes = static_cast<std::size_t>(blit.width) * sizeof *blit.dest;
  if (blit.width == blit.sourcePitch && blit.width == blit.destPitch) {
    std::memcpy(blit.dest, blit.source, rowBytes * static_cast<std::size_t>(blit.rows));
    return;
  }
  for (long row = 0; row < blit.rows; ++row)
    std::memcpy(blit.dest + row * blit.destPitch, blit.source + row * blit.sourcePitch, rowBytes);
}

// The rows of a picture drawn a copy a row (KeySpans::oneCopyARow): row
// r's copy cut to the window, `length` pixels (none when 0 or less). What
// the rows need is read out of the blit once, before them.
struct RowCopy {
  const std::uint16_t* source;
  std::uint16_t* dest;
  long length;
};
struct RowCopies {
  explicit RowCopies(const SpanBlit& blit)
      : copies(blit.spans->spans.data() + blit.sy), from(blit.sx), to(blit.sx + blit.width), count(blit.rows),
        source(blit.source), dest(blit.dest), sourcePitch(blit.sourcePitch), destPitch(blit.destPitch) {}
  RowCopy operator[](long r) const {
    const KeySpan& copy = copies[r];
    const long a = std::max<long>(copy.start, from), b = std::min<long>(copy.start + copy.length, to);
    return {source + r * sourcePitch + (a - from), dest + r * destPitch + (a - from), b - a};
  }
  const KeySpan* copies;
  long from, to, count;
  const std::uint16_t* source;
  std::uint16_t* dest;
  long sourcePitch, destPitch;
};

// Where the rows drawn lie one after another in memory on both sides (the
// window is the whole width of both), the count of rows from `row` on that
// are each one copy span over the whole window: a block of them is one
// copy. 0 elsewhere.
inline long CopyBlockRows(const SpanBlit& blit, long row) {
  if (blit.width != blit.sourcePitch || blit.width != blit.destPitch) return 0;
  const KeySpan* spans = blit.spans->spans.data();
  const std::uint32_t* rows = blit.spans->rows.data() + blit.sy;
  long r = row;
  for (; r < blit.rows; ++r) {
    if (rows[r + 1] - rows[r] != 1) break;
    const KeySpan& only = spans[rows[r]];
    if (only.mixed || only.start > blit.sx || only.start + only.length < blit.sx + blit.width) break;
  }
  return r - row;
}

struct PixelRowKernels {
  KeyedRowFn keyed;
  SpanBlitFn spans;
  HalfRowFn half;
  AlphaRowFn alpha;    // null: no vector version, the caller's tables do it
  BrightRowFn bright;  // null likewise
};

// The kernels in use.
const PixelRowKernels& PixelRows();

// The versions there are, plainest first. Selecting one the processor lacks
// fails and changes nothing; the tests run each in turn.
enum class PixelRowLevel { kPlain, kSse2, kAvx2, kAvx512 };
bool SelectPixelRows(PixelRowLevel level);
// The best the processor supports.
PixelRowLevel BestPixelRowLevel();
bool PixelRowLevelSupported(PixelRowLevel level);

// "plain", "sse2", "avx2", "avx512"; false for any other name.
bool PixelRowLevelNamed(const char* name, PixelRowLevel* level);

// PixelRows() starts with the best level, or with the one named by the
// environment variable KESTRAVO_PIXEL_ROWS where it is set and the processor
// has it (else a line on standard error says so and the best is used). It is
// for tests and for telling a kernel fault from another: every level gives
// the same pixels.
constexpr const char* kPixelRowsVariable = "KESTRAVO_PIXEL_ROWS";
// That starting level (a line on standard error for a name it cannot take).
PixelRowLevel StartingPixelRowLevel();
