#include "graphics/pixel_rows.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "graphics/pixel_rows_x86.h"

namespace {

void KeyedRowPlain(const std::uint16_t* s, std::uint16_t* d, long n, std::uint16_t key) {
  for (long i = 0; i < n; ++i) {
    if (s[i] != key) d[i] = s[i];
  }
}

void SpanBlitPlain(const SpanBlit& blit) {
  if (blit.spans->solid) return CopySolidRows(blit);
  if (blit.spans->oneCopyARow) {
    const RowCopies rows(blit);
    for (long row = 0; row < rows.count; ++row)
      if (const RowCopy c = rows[row]; c.length > 0)
        std::memcpy(c.dest, c.source, static_cast<std::size_t>(c.length) * sizeof *c.dest);
    return;
  }
  const long from = blit.sx, to = blit.sx + blit.width;
  for (long row = 0; row < blit.rows; ++row) {
    const std::size_t y = static_cast<std::size_t>(blit.sy + row);
    const KeySpan* span = blit.spans->spans.data() + blit.spans->rows[y];
    const KeySpan* end = blit.spans->spans.data() + blit.spans->rows[y + 1];
    const std::uint16_t* s = blit.source + row * blit.sourcePitch;
    std::uint16_t* d = blit.dest + row * blit.destPitch;
    if (const long block = CopyBlockRows(blit, row); block > 1) {
      std::memcpy(d, s, static_cast<std::size_t>(block * blit.width) * sizeof *d);
      row += block - 1;
      continue;
    }
    for (; span != end; ++span) {
      long a = span->start, b = a + span->length;
      if (b <= from) continue;
      if (a >= to) break;
      a = std::max(a, from) - from;
      b = std::min(b, to) - from;
      if (span->mixed) {
        KeyedRowPlain(s + a, d + a, b - a, blit.key);
      } else {
        std::memcpy(d + a, s + a, static_cast<std::size_t>(b - a) * sizeof *d);
      }
    }
  }
}

void HalfRowPlain(const std::uint16_t* s, std::uint16_t* d, long n, std::uint16_t mask) {
  for (long i = 0; i < n; ++i) {
    if (s[i] != 0) d[i] = static_cast<std::uint16_t>(((s[i] >> 1) & mask) + ((d[i] >> 1) & mask));
  }
}

constexpr PixelRowKernels kPlain{KeyedRowPlain, SpanBlitPlain, HalfRowPlain, nullptr, nullptr};

#if KESTRAVO_X86_ROWS
constexpr PixelRowKernels kSse2{KeyedRowSse2, SpanBlitSse2, HalfRowSse2, AlphaRowSse2, BrightRowSse2};
constexpr PixelRowKernels kAvx2{KeyedRowAvx2, SpanBlitAvx2, HalfRowAvx2, AlphaRowMaddAvx2, BrightRowMaddAvx2};
constexpr PixelRowKernels kAvx512{KeyedRowAvx2, SpanBlitAvx2, HalfRowAvx2, AlphaRowAvx512, BrightRowAvx512};
#endif

const PixelRowKernels& KernelsOf(PixelRowLevel level) {
#if KESTRAVO_X86_ROWS
  if (level == PixelRowLevel::kAvx512) return kAvx512;
  if (level == PixelRowLevel::kAvx2) return kAvx2;
  if (level == PixelRowLevel::kSse2) return kSse2;
#endif
  (void)level;
  return kPlain;
}

bool Supported(PixelRowLevel level) {
#if KESTRAVO_X86_ROWS
  __builtin_cpu_init();  // harmless when done; needed if this runs before the constructors
#endif
  switch (level) {
    case PixelRowLevel::kPlain: return true;
#if KESTRAVO_X86_ROWS
    case PixelRowLevel::kSse2: return true;  // part of every x86-64 processor
    case PixelRowLevel::kAvx2: return __builtin_cpu_supports("avx2");
    case PixelRowLevel::kAvx512:
      return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw");
#else
    default: return false;
#endif
  }
  return false;
}

const PixelRowKernels* current = nullptr;

// A weight the mix tables can take: 0, or a float from 2^-23 to 1. Its
// products with field values up to 63 then have at most 30 significant
// bits and are multiples of 2^-46, so each product and each sum of two
// (under 128) is exact in double precision.
bool TableWeight(double w) {
  if (w == 0) return true;
  return w >= 0x1p-23 && w <= 1.0 && static_cast<double>(static_cast<float>(w)) == w;
}

// With the sum exact and both terms non-negative, the truncated mix of
// P = dv x dw and Q = sv x sw is floor(P) + floor(Q) + carry, the carry
// being 1 exactly when frac(P) >= 1 - frac(Q). Both sides of that test are
// exact too; ranking them among the values 1 - frac(Q) turns the test into
// a comparison of small integers.
void BuildMixTables(double dw, double sw, MixTables* t) {
  constexpr int n = 64;
  double fraction[n], rest[n], sorted[n];
  for (int v = 0; v < n; ++v) {
    const double p = v * dw, q = v * sw;
    const double a = std::floor(p), b = std::floor(q);
    t->a[v] = static_cast<std::uint8_t>(a);
    t->b1[v] = static_cast<std::uint8_t>(b + 1);
    fraction[v] = p - a;
    rest[v] = 1.0 - (q - b);
    sorted[v] = rest[v];
  }
  std::sort(sorted, sorted + n);
  // rp >= rt  <=>  fraction >= rest: rp counts the rests at or below the
  // fraction, rt is one more than the count of rests below the rest.
  for (int v = 0; v < n; ++v) {
    t->rp[v] = static_cast<std::uint8_t>(std::upper_bound(sorted, sorted + n, fraction[v]) - sorted);
    t->rt[v] = static_cast<std::uint8_t>(std::lower_bound(sorted, sorted + n, rest[v]) - sorted + 1);
  }
  // The same as one word for each side: the carry test becomes the carry of
  // (a x 128 + rp) + (b x 128 + 128 - rt) into bit 7.
  for (int v = 0; v < n; ++v) {
    t->destTerm[v] = static_cast<std::uint16_t>((t->a[v] << MixTables::kRankBits) + t->rp[v]);
    t->sourceTerm[v] =
        static_cast<std::uint16_t>(((t->b1[v] - 1) << MixTables::kRankBits) + (1 << MixTables::kRankBits) - t->rt[v]);
  }
}

// The fewest 14-bit limbs that hold both weights times 2^(14 x limbs) as
// integers; none when a weight is not 0 or a float from 2^-23 to 1.
void SplitWeights(double dw, double sw, MaddWeights* out) {
  out->limbs = 0;
  out->product = false;
  if (!TableWeight(dw) || !TableWeight(sw)) return;
  // A single product: weights adding up to exactly 1 (the mix is then dv +
  // (sv - dv) x sw, exactly), or no destination weight; the source weight a
  // multiple of 2^-24. Both sums are exact in double.
  const double w24 = sw * 0x1p24;
  if ((dw + sw == 1.0 || dw == 0.0) && w24 == std::floor(w24)) {
    const auto w = static_cast<std::int32_t>(w24);
    out->product = true;
    out->productFromDest = dw != 0.0;
    out->productHigh = static_cast<std::int16_t>(w >> 15);
    out->productLow = static_cast<std::int16_t>(w & 32767);
  }
  for (int limbs = 1; limbs <= 4; ++limbs) {
    const double scale = std::ldexp(1.0, 14 * limbs);
    const double a = dw * scale, b = sw * scale;  // exact: a power of two
    if (a != std::floor(a) || b != std::floor(b)) continue;
    const auto wa = static_cast<std::int64_t>(a), wb = static_cast<std::int64_t>(b);
    for (int k = 0; k < limbs; ++k) {
      // The top limb keeps what is left: 2^14 at most, for a weight of 1.
      const std::int64_t mask = k == limbs - 1 ? -1 : 0x3FFF;
      out->pair[k][0] = static_cast<std::int16_t>((wa >> (14 * k)) & mask);
      out->pair[k][1] = static_cast<std::int16_t>((wb >> (14 * k)) & mask);
    }
    out->limbs = limbs;
    return;
  }
}

}  // namespace

void PrepareAlphaMix(const FieldLayout& fields, double destWeight, double sourceWeight, bool withTables,
                     AlphaMix* mix) {
  mix->fields = fields;
  mix->destWeight = destWeight;
  mix->sourceWeight = sourceWeight;
  mix->madd.limbs = 0;
  if (fields.Small()) SplitWeights(destWeight, sourceWeight, &mix->madd);
  mix->tables = withTables && fields.Small() && TableWeight(destWeight) && TableWeight(sourceWeight);
  if (!mix->tables) return;
  // One table serves every field: the ranks hold among all 64 values.
  BuildMixTables(destWeight, sourceWeight, &mix->table);
}

void PrepareBrightScale(const FieldLayout& fields, double factor, bool withTables, BrightScale* scale) {
  scale->fields = fields;
  scale->factor = factor;
  scale->madd.limbs = 0;
  if (fields.Small()) SplitWeights(0.0, factor, &scale->madd);
  scale->tables = withTables && fields.Small();
  if (!scale->tables) return;
  for (int v = 0; v < 64; ++v) {
    const std::int32_t r = TruncToInt(v * factor);
    if (r < 0 || r > 255) {
      scale->tables = false;
      return;
    }
    scale->scaled[v] = static_cast<std::uint8_t>(r);
    scale->words[v] = static_cast<std::uint16_t>(r);
  }
}

PixelRowLevel BestPixelRowLevel() {
  for (PixelRowLevel level : {PixelRowLevel::kAvx512, PixelRowLevel::kAvx2, PixelRowLevel::kSse2}) {
    if (Supported(level)) return level;
  }
  return PixelRowLevel::kPlain;
}

bool PixelRowLevelSupported(PixelRowLevel level) { return Supported(level); }

bool PixelRowLevelNamed(const char* name, PixelRowLevel* level) {
  static const struct {
    const char* name;
    PixelRowLevel level;
  } kNames[] = {{"plain", PixelRowLevel::kPlain},
                {"sse2", PixelRowLevel::kSse2},
                {"avx2", PixelRowLevel::kAvx2},
                {"avx512", PixelRowLevel::kAvx512}};
  for (const auto& entry : kNames) {
    if (std::strcmp(name, entry.name) == 0) {
      *level = entry.level;
      return true;
    }
  }
  return false;
}

PixelRowLevel StartingPixelRowLevel() {
  const char* wanted = std::getenv(kPixelRowsVariable);
  if (!wanted || !*wanted) return BestPixelRowLevel();
  PixelRowLevel level;
  if (!PixelRowLevelNamed(wanted, &level)) {
    std::fprintf(stderr, "%s=%s names no row-kernel level (plain, sse2, avx2, avx512); the best is used\n",
                 kPixelRowsVariable, wanted);
    return BestPixelRowLevel();
  }
  if (!Supported(level)) {
    std::fprintf(stderr, "%s=%s: this processor lacks it; the best level is used\n", kPixelRowsVariable, wanted);
    return BestPixelRowLevel();
  }
  return level;
}

const PixelRowKernels& PixelRows() {
  if (!current) current = &KernelsOf(StartingPixelRowLevel());
  return *current;
}

bool SelectPixelRows(PixelRowLevel level) {
  if (!Supported(level)) return false;
  current = &KernelsOf(level);
  return true;
}
