// The two mixes by 16-bit multiply-add, SSE2 and AVX2. With the weights as
// integers over 2^(14 L) (MaddWeights), the exact mix of a field is
//   floor((dv x Dw + sv x Sw) / 2^(14 L)),
// and with the weights in 14-bit limbs Dw = sum of D_k 2^(14 k), the sums
// M_k = dv x D_k + sv x S_k (one pmaddwd of the pair (dv, sv) each) carry
// into one another: C_0 = M_0, C_k = M_k + (C_(k-1) >> 14), and the mix is
// C_(L-1) >> 14, every step exact in 32 bits (M_k < 2^21). The brightness
// is the same with a destination weight of 0. No tables: the cost of a
// draw's set-up is a few operations, whatever its size.
#include "graphics/pixel_rows_x86.h"

#if KESTRAVO_X86_ROWS

#include <immintrin.h>

#include <type_traits>

// Marks single functions for AVX2 whatever the build's base target is, so they must be reached
// only on a processor that has it.
#define KESTRAVO_AVX2 __attribute__((target("avx2")))

namespace {

using Pixel = std::uint16_t;

// The mix in doubles, for rows too short for a vector and for weights with no limbs. Nothing masks
// a result before it is shifted into place, so the weights must keep it within f.max[k], or it
// would run into the field above.
inline std::uint16_t MixPixel(std::uint32_t s, std::uint32_t d, const FieldLayout& f, double dw, double sw) {
  std::uint32_t out = 0;
  for (int k = 0; k < 3; ++k) {
    const std::uint32_t sf = (s >> f.shift[k]) & f.max[k], df = (d >> f.shift[k]) & f.max[k];
    out |= static_cast<std::uint32_t>(TruncToInt(df * dw + sf * sw)) << f.shift[k];
  }
  return static_cast<std::uint16_t>(out);
}

// ---- SSE2 -------------------------------------------------------------------

struct Madd8 {
  __m128i shift[3], max[3];
  __m128i limb[4];
};

inline Madd8 LoadMadd8(const FieldLayout& f, const MaddWeights& w) {
  Madd8 m;
  for (int k = 0; k < 3; ++k) {
    m.shift[k] = _mm_cvtsi32_si128(f.shift[k]);
    m.max[k] = _mm_set1_epi16(static_cast<short>(f.max[k]));
  }
  for (int k = 0; k < 4; ++k) {
    std::int32_t both;
    // Takes two adjacent 16-bit weights as one unit, so the broadcast keeps them paired. Four
    // entries are read, however many limbs are in use.
    __builtin_memcpy(&both, w.pair[k], 4);
    m.limb[k] = _mm_set1_epi32(both);
  }
  return m;
}

// One field of four (destination, source) pairs, mixed: 32-bit results.
template <int L>
inline __m128i MixPairs4(__m128i pairs, __m128i shift, __m128i max, const __m128i* limb) {
  const __m128i f = _mm_and_si128(_mm_srl_epi16(pairs, shift), max);
  __m128i c = _mm_madd_epi16(f, limb[0]);
  // Limbs run from lowest to highest so that the carry moves up. With L = 2, limbs 16383 and 5461,
  // a destination field of 3 and a source field of 0, C_0 = 49149 carries 2 and C_1 = 16383 + 2 =
  // 16385, giving 1; without the carry, 16383 >> 14 would give 0.
  for (int k = 1; k < L; ++k) c = _mm_add_epi32(_mm_madd_epi16(f, limb[k]), _mm_srli_epi32(c, 14));
  return _mm_srli_epi32(c, 14);
}

template <int L>
inline __m128i Mix8(__m128i sv, __m128i dv, const Madd8& m) {
  // dv comes first to land in the low half of each pair, where the multiply-add meets the
  // destination weight. lo holds pixels 0 to 3 and hi 4 to 7, so packing lo before hi restores
  // their order.
  const __m128i lo = _mm_unpacklo_epi16(dv, sv), hi = _mm_unpackhi_epi16(dv, sv);
  __m128i out = _mm_setzero_si128();
  for (int k = 0; k < 3; ++k) {
    const __m128i r = _mm_packs_epi32(MixPairs4<L>(lo, m.shift[k], m.max[k], m.limb),
                                      MixPairs4<L>(hi, m.shift[k], m.max[k], m.limb));
    out = _mm_or_si128(out, _mm_sll_epi16(r, m.shift[k]));
  }
  const __m128i keep = _mm_cmpeq_epi16(sv, _mm_setzero_si128());
  return _mm_or_si128(_mm_and_si128(keep, dv), _mm_andnot_si128(keep, out));
}

// Does the work of MixPairs4 and the pack for a field whose place is a compile-time constant. A
// top field needs no mask, since the logical shift fills with zeros; a field at bit 0 needs no
// shift.
template <int L, class F>
inline __m128i MixFieldC8(__m128i lo, __m128i hi, const __m128i* limb) {
  auto pairs4 = [limb](__m128i pairs) {
    __m128i f = pairs;
    if constexpr (F::kShift > 0) f = _mm_srli_epi16(f, F::kShift);
    if constexpr (!F::kTop) f = _mm_and_si128(f, _mm_set1_epi16(F::kMax));
    __m128i c = _mm_madd_epi16(f, limb[0]);
    for (int k = 1; k < L; ++k) c = _mm_add_epi32(_mm_madd_epi16(f, limb[k]), _mm_srli_epi32(c, 14));
    return _mm_srli_epi32(c, 14);
  };
  __m128i r = _mm_packs_epi32(pairs4(lo), pairs4(hi));
  if constexpr (F::kShift > 0) r = _mm_slli_epi16(r, F::kShift);
  return r;
}

template <int L, class Lay>
inline __m128i Mix8C(__m128i sv, __m128i dv, const Madd8& m) {
  const __m128i lo = _mm_unpacklo_epi16(dv, sv), hi = _mm_unpackhi_epi16(dv, sv);
  const __m128i out = _mm_or_si128(MixFieldC8<L, typename Lay::Red>(lo, hi, m.limb),
                                   _mm_or_si128(MixFieldC8<L, typename Lay::Green>(lo, hi, m.limb),
                                                MixFieldC8<L, typename Lay::Blue>(lo, hi, m.limb)));
  const __m128i keep = _mm_cmpeq_epi16(sv, _mm_setzero_si128());
  return _mm_or_si128(_mm_and_si128(keep, dv), _mm_andnot_si128(keep, out));
}

// The single product, 8 pixels in 16-bit lanes: base + floor(v x w).
template <bool FromDest, class F>
inline __m128i ProductField8(__m128i sv, __m128i dv, __m128i high, __m128i low) {
  auto field = [](__m128i p) {
    if constexpr (F::kShift > 0) p = _mm_srli_epi16(p, F::kShift);
    if constexpr (!F::kTop) p = _mm_and_si128(p, _mm_set1_epi16(F::kMax));
    return p;
  };
  const __m128i sf = field(sv);
  __m128i v = sf, base = _mm_setzero_si128();
  // For weights that sum to 1, d x (1 - w) + s x w equals d + (s - d) x w, so one product serves
  // both. d is an integer and can stay outside the floor. v may be negative here.
  if constexpr (FromDest) {
    base = field(dv);
    v = _mm_sub_epi16(sf, base);
  }
  // The weight is (high + low / 2^15) / 2^9. Doubling v makes the high half of the second product
  // floor(v x low / 2^15), while low stays below 2^15 and so positive as a signed word. v x high
  // must fit 16 signed bits: 63 x 512 = 32256 does.
  const __m128i y = _mm_add_epi16(_mm_mullo_epi16(v, high), _mm_mulhi_epi16(_mm_add_epi16(v, v), low));
  // The arithmetic shift rounds down below zero too, which the mix needs. With d = 21, s = 10,
  // high = 256 and low = 0, v = -11, y = -2816 and y >> 9 = -6, giving 15, the floor of 15.5;
  // rounding toward zero would give 16.
  __m128i r = _mm_add_epi16(base, _mm_srai_epi16(y, 9));
  if constexpr (F::kShift > 0) r = _mm_slli_epi16(r, F::kShift);
  return r;
}

template <bool FromDest, class Lay>
inline __m128i Product8(__m128i sv, __m128i dv, __m128i high, __m128i low) {
  const __m128i out = _mm_or_si128(ProductField8<FromDest, typename Lay::Red>(sv, dv, high, low),
                                   _mm_or_si128(ProductField8<FromDest, typename Lay::Green>(sv, dv, high, low),
                                                ProductField8<FromDest, typename Lay::Blue>(sv, dv, high, low)));
  const __m128i keep = _mm_cmpeq_epi16(sv, _mm_setzero_si128());
  return _mm_or_si128(_mm_and_si128(keep, dv), _mm_andnot_si128(keep, out));
}

inline __m128i Load8(const Pixel* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
inline void Store8(Pixel* p, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }

// A row of 8 or more: whole vectors, and the last 8 pixels mixed from the
// destination as it was (they overlap the vector before).
template <int L, class Lay>
void MixRow8(const Pixel* s, Pixel* d, long n, const Madd8& m) {
  // A Lay of void selects the mix that reads its shifts and masks from m at run time.
  auto mix = [&m](__m128i sv, __m128i dv) {
    if constexpr (std::is_same_v<Lay, void>) return Mix8<L>(sv, dv, m);
    else return Mix8C<L, Lay>(sv, dv, m);
  };
  // Read before the loop overwrites some of these destination pixels; mixing the new values would
  // apply the weights twice. With n = 11 the loop writes 0 to 7 and the last store 3 to 10, giving
  // 3 to 7 the same values again. n must be at least 8, or this reads before the row.
  const __m128i lastS = Load8(s + n - 8), lastD = Load8(d + n - 8);
  for (long i = 0; i + 8 <= n; i += 8) Store8(d + i, mix(Load8(s + i), Load8(d + i)));
  if (n % 8) Store8(d + n - 8, mix(lastS, lastD));
}

template <bool FromDest, class Lay>
void ProductRow8(const Pixel* s, Pixel* d, long n, const MaddWeights& w) {
  const __m128i high = _mm_set1_epi16(w.productHigh), low = _mm_set1_epi16(w.productLow);
  const __m128i lastS = Load8(s + n - 8), lastD = Load8(d + n - 8);
  for (long i = 0; i + 8 <= n; i += 8) Store8(d + i, Product8<FromDest, Lay>(Load8(s + i), Load8(d + i), high, low));
  if (n % 8) Store8(d + n - 8, Product8<FromDest, Lay>(lastS, lastD, high, low));
}

// Chooses the form once a row, outside the pixel loop. With productFromDest false, the destination
// matters only where the source is 0.
template <class Lay>
void ProductRow8For(const Pixel* s, Pixel* d, long n, const MaddWeights& w) {
  if (w.productFromDest) return ProductRow8<true, Lay>(s, d, n, w);
  ProductRow8<false, Lay>(s, d, n, w);
}

// Turns the limb count into a template constant, which fixes the length of the carry loop. A count
// of 0 would fall into the default and run four limbs, so callers must keep it out.
template <class Lay>
void MixRow8ByLimbs(const Pixel* s, Pixel* d, long n, const Madd8& m, int limbs) {
  switch (limbs) {
    case 1: return MixRow8<1, Lay>(s, d, n, m);
    case 2: return MixRow8<2, Lay>(s, d, n, m);
    case 3: return MixRow8<3, Lay>(s, d, n, m);
    default: return MixRow8<4, Lay>(s, d, n, m);
  }
}

void MixRowSse2(const Pixel* s, Pixel* d, long n, const FieldLayout& f, const MaddWeights& w, double dw,
                double sw) {
  // A limb count of 0 means the weights are available as doubles only. This test comes first
  // because the vector rows below need 8 pixels and filled-in integer weights.
  if (n < 8 || w.limbs == 0) {
    for (long i = 0; i < n; ++i)
      if (s[i] != 0) d[i] = MixPixel(s[i], d[i], f, dw, sw);
    return;
  }
  // The single product exists for the two compiled layouts. Another layout falls through to the
  // limbs, so these must be filled in even when product is set.
  if (w.product && Layout565::Is(f)) return ProductRow8For<Layout565>(s, d, n, w);
  if (w.product && Layout555::Is(f)) return ProductRow8For<Layout555>(s, d, n, w);
  const Madd8 m = LoadMadd8(f, w);
  if (Layout565::Is(f)) return MixRow8ByLimbs<Layout565>(s, d, n, m, w.limbs);
  if (Layout555::Is(f)) return MixRow8ByLimbs<Layout555>(s, d, n, m, w.limbs);
  MixRow8ByLimbs<void>(s, d, n, m, w.limbs);
}

// ---- AVX2 -------------------------------------------------------------------

struct Madd16 {
  __m128i shift[3];
  __m256i max[3];
  __m256i limb[4];
};

KESTRAVO_AVX2 inline Madd16 LoadMadd16(const FieldLayout& f, const MaddWeights& w) {
  Madd16 m;
  for (int k = 0; k < 3; ++k) {
    m.shift[k] = _mm_cvtsi32_si128(f.shift[k]);
    m.max[k] = _mm256_set1_epi16(static_cast<short>(f.max[k]));
  }
  for (int k = 0; k < 4; ++k) {
    std::int32_t both;
    __builtin_memcpy(&both, w.pair[k], 4);
    m.limb[k] = _mm256_set1_epi32(both);
  }
  return m;
}

template <int L>
KESTRAVO_AVX2 inline __m256i MixPairs8(__m256i pairs, __m128i shift, __m256i max, const __m256i* limb) {
  const __m256i f = _mm256_and_si256(_mm256_srl_epi16(pairs, shift), max);
  __m256i c = _mm256_madd_epi16(f, limb[0]);
  for (int k = 1; k < L; ++k) c = _mm256_add_epi32(_mm256_madd_epi16(f, limb[k]), _mm256_srli_epi32(c, 14));
  return _mm256_srli_epi32(c, 14);
}

// The unpacks and the pack work within each 128-bit lane, so the pixels
// come back in their order.
template <int L>
KESTRAVO_AVX2 inline __m256i Mix16(__m256i sv, __m256i dv, const Madd16& m) {
  // lo holds pixels 0 to 3 and 8 to 11, hi 4 to 7 and 12 to 15. The pack joins them half by half
  // into 0 to 7 and 8 to 15, so no permute is needed.
  const __m256i lo = _mm256_unpacklo_epi16(dv, sv), hi = _mm256_unpackhi_epi16(dv, sv);
  __m256i out = _mm256_setzero_si256();
  for (int k = 0; k < 3; ++k) {
    const __m256i r = _mm256_packs_epi32(MixPairs8<L>(lo, m.shift[k], m.max[k], m.limb),
                                         MixPairs8<L>(hi, m.shift[k], m.max[k], m.limb));
    out = _mm256_or_si256(out, _mm256_sll_epi16(r, m.shift[k]));
  }
  return _mm256_blendv_epi8(out, dv, _mm256_cmpeq_epi16(sv, _mm256_setzero_si256()));
}

// The same with the layout known when compiling: constant shifts, and no
// mask where the field is the pixel's top or bottom bits.
template <int L, class F>
KESTRAVO_AVX2 inline __m256i MixFieldC(__m256i lo, __m256i hi, const __m256i* limb) {
  // A lambda's body is a function of its own, so it names the target itself: AVX2 intrinsics can
  // be inlined only into code compiled for AVX2.
  auto pairs8 = [limb](__m256i pairs) KESTRAVO_AVX2 {
    __m256i f = pairs;
    if constexpr (F::kShift > 0) f = _mm256_srli_epi16(f, F::kShift);
    if constexpr (!F::kTop) f = _mm256_and_si256(f, _mm256_set1_epi16(F::kMax));
    __m256i c = _mm256_madd_epi16(f, limb[0]);
    for (int k = 1; k < L; ++k) c = _mm256_add_epi32(_mm256_madd_epi16(f, limb[k]), _mm256_srli_epi32(c, 14));
    return _mm256_srli_epi32(c, 14);
  };
  __m256i r = _mm256_packs_epi32(pairs8(lo), pairs8(hi));
  if constexpr (F::kShift > 0) r = _mm256_slli_epi16(r, F::kShift);
  return r;
}

template <int L, class Lay>
KESTRAVO_AVX2 inline __m256i Mix16C(__m256i sv, __m256i dv, const Madd16& m) {
  const __m256i lo = _mm256_unpacklo_epi16(dv, sv), hi = _mm256_unpackhi_epi16(dv, sv);
  const __m256i out = _mm256_or_si256(MixFieldC<L, typename Lay::Red>(lo, hi, m.limb),
                                      _mm256_or_si256(MixFieldC<L, typename Lay::Green>(lo, hi, m.limb),
                                                      MixFieldC<L, typename Lay::Blue>(lo, hi, m.limb)));
  return _mm256_blendv_epi8(out, dv, _mm256_cmpeq_epi16(sv, _mm256_setzero_si256()));
}

// Must round exactly as ProductField8 does, since rows under 16 pixels go to the SSE2 form and
// have to give the same pixels for the same weights.
template <bool FromDest, class F>
KESTRAVO_AVX2 inline __m256i ProductField16(__m256i sv, __m256i dv, __m256i high, __m256i low) {
  auto field = [](__m256i p) KESTRAVO_AVX2 {
    if constexpr (F::kShift > 0) p = _mm256_srli_epi16(p, F::kShift);
    if constexpr (!F::kTop) p = _mm256_and_si256(p, _mm256_set1_epi16(F::kMax));
    return p;
  };
  const __m256i sf = field(sv);
  __m256i v = sf, base = _mm256_setzero_si256();
  if constexpr (FromDest) {
    base = field(dv);
    v = _mm256_sub_epi16(sf, base);
  }
  const __m256i y =
      _mm256_add_epi16(_mm256_mullo_epi16(v, high), _mm256_mulhi_epi16(_mm256_add_epi16(v, v), low));
  __m256i r = _mm256_add_epi16(base, _mm256_srai_epi16(y, 9));
  if constexpr (F::kShift > 0) r = _mm256_slli_epi16(r, F::kShift);
  return r;
}

template <bool FromDest, class Lay>
KESTRAVO_AVX2 inline __m256i Product16(__m256i sv, __m256i dv, __m256i high, __m256i low) {
  const __m256i out =
      _mm256_or_si256(ProductField16<FromDest, typename Lay::Red>(sv, dv, high, low),
                      _mm256_or_si256(ProductField16<FromDest, typename Lay::Green>(sv, dv, high, low),
                                      ProductField16<FromDest, typename Lay::Blue>(sv, dv, high, low)));
  return _mm256_blendv_epi8(out, dv, _mm256_cmpeq_epi16(sv, _mm256_setzero_si256()));
}

KESTRAVO_AVX2 inline __m256i Load16(const Pixel* p) {
  return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}
KESTRAVO_AVX2 inline void Store16(Pixel* p, __m256i v) { _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v); }

template <int L, class Lay>
KESTRAVO_AVX2 void MixRow16(const Pixel* s, Pixel* d, long n, const Madd16& m) {
  auto mix = [&m](__m256i sv, __m256i dv) KESTRAVO_AVX2 {
    if constexpr (std::is_same_v<Lay, void>) return Mix16<L>(sv, dv, m);
    else return Mix16C<L, Lay>(sv, dv, m);
  };
  // Taken before the loop writes, as in MixRow8; n must be at least 16. With n = 40 the loop
  // covers 0 to 31 and the last store 24 to 39.
  const __m256i lastS = Load16(s + n - 16), lastD = Load16(d + n - 16);
  for (long i = 0; i + 16 <= n; i += 16) Store16(d + i, mix(Load16(s + i), Load16(d + i)));
  if (n % 16) Store16(d + n - 16, mix(lastS, lastD));
}

template <bool FromDest, class Lay>
KESTRAVO_AVX2 void ProductRow16(const Pixel* s, Pixel* d, long n, const MaddWeights& w) {
  const __m256i high = _mm256_set1_epi16(w.productHigh), low = _mm256_set1_epi16(w.productLow);
  const __m256i lastS = Load16(s + n - 16), lastD = Load16(d + n - 16);
  for (long i = 0; i + 16 <= n; i += 16)
    Store16(d + i, Product16<FromDest, Lay>(Load16(s + i), Load16(d + i), high, low));
  if (n % 16) Store16(d + n - 16, Product16<FromDest, Lay>(lastS, lastD, high, low));
}

template <class Lay>
KESTRAVO_AVX2 void ProductRow16For(const Pixel* s, Pixel* d, long n, const MaddWeights& w) {
  if (w.productFromDest) return ProductRow16<true, Lay>(s, d, n, w);
  ProductRow16<false, Lay>(s, d, n, w);
}

template <class Lay>
KESTRAVO_AVX2 void MixRow16ByLimbs(const Pixel* s, Pixel* d, long n, const Madd16& m, int limbs) {
  switch (limbs) {
    case 1: return MixRow16<1, Lay>(s, d, n, m);
    case 2: return MixRow16<2, Lay>(s, d, n, m);
    case 3: return MixRow16<3, Lay>(s, d, n, m);
    default: return MixRow16<4, Lay>(s, d, n, m);
  }
}

// Unlike MixRowSse2, this does not test for a limb count of 0 on rows of 16 or more, so the caller
// must have done it.
KESTRAVO_AVX2 void MixRowAvx2(const Pixel* s, Pixel* d, long n, const FieldLayout& f, const MaddWeights& w,
                              double dw, double sw) {
  // Too short for the overlapping last vector. The SSE2 row takes 8 to 15 pixels as vectors and
  // fewer one by one.
  if (n < 16) return MixRowSse2(s, d, n, f, w, dw, sw);
  if (w.product && Layout565::Is(f)) return ProductRow16For<Layout565>(s, d, n, w);
  if (w.product && Layout555::Is(f)) return ProductRow16For<Layout555>(s, d, n, w);
  const Madd16 m = LoadMadd16(f, w);
  if (Layout565::Is(f)) return MixRow16ByLimbs<Layout565>(s, d, n, m, w.limbs);
  if (Layout555::Is(f)) return MixRow16ByLimbs<Layout555>(s, d, n, m, w.limbs);
  MixRow16ByLimbs<void>(s, d, n, m, w.limbs);
}

}  // namespace

void AlphaRowSse2(const Pixel* s, Pixel* d, long n, const AlphaMix& mix) {
  MixRowSse2(s, d, n, mix.fields, mix.madd, mix.destWeight, mix.sourceWeight);
}

// Brightness is a mix with a destination weight of 0, and scale.madd must agree with that:
// productFromDest set there would bring the destination into the result.
void BrightRowSse2(const Pixel* s, Pixel* d, long n, const BrightScale& scale) {
  MixRowSse2(s, d, n, scale.fields, scale.madd, 0.0, scale.factor);
}

KESTRAVO_AVX2 void AlphaRowMaddAvx2(const Pixel* s, Pixel* d, long n, const AlphaMix& mix) {
  // Weights without limbs go to the doubles before MixRowAvx2 could run them as four limbs. n may
  // be 0 or small, as AlphaRowAvx512 passes on what its tables leave.
  if (mix.madd.limbs == 0) return AlphaRowAvx2(s, d, n, mix);
  MixRowAvx2(s, d, n, mix.fields, mix.madd, mix.destWeight, mix.sourceWeight);
}

KESTRAVO_AVX2 void BrightRowMaddAvx2(const Pixel* s, Pixel* d, long n, const BrightScale& scale) {
  // The same guard as in AlphaRowMaddAvx2, with the factor as the single weight in the doubles.
  if (scale.madd.limbs == 0) return BrightRowAvx2(s, d, n, scale);
  MixRowAvx2(s, d, n, scale.fields, scale.madd, 0.0, scale.factor);
}

#endif
