// The two mixes (DrawObjectAlpha, DrawObjectBright) on x86-64 vector units.
// Two ways here, each exact (the multiply-add of pixel_rows_madd_x86.cpp
// is the third, between them):
//   word tables, AVX-512: one word permute looks a field's table up for 32
//     pixels (the mix: destTerm[dv] + sourceTerm[sv] >> 7);
//   doubles, AVX2: the products, sum and truncation themselves, 8 pixels a
//     turn, for weights or fields neither of the others holds.
// The tables are compiled for the two pixel formats there are, 5-6-5 and
// 5-5-5, with their shifts as constants.
#include "graphics/pixel_rows_x86.h"

#if KESTRAVO_X86_ROWS

#include <immintrin.h>

#define KESTRAVO_AVX2 __attribute__((target("avx2")))
#define KESTRAVO_AVX512 __attribute__((target("avx2,avx512f,avx512bw")))

namespace {

// The plain arithmetic, for the pixels left over at a row's end.
inline std::uint16_t AlphaPixel(std::uint32_t s, std::uint32_t d, const FieldLayout& f, double dw, double sw) {
  std::uint32_t out = 0;
  for (int k = 0; k < 3; ++k) {
    const std::uint32_t sf = (s >> f.shift[k]) & f.max[k], df = (d >> f.shift[k]) & f.max[k];
    out |= static_cast<std::uint32_t>(TruncToInt(df * dw + sf * sw)) << f.shift[k];
  }
  return static_cast<std::uint16_t>(out);
}

inline std::uint16_t BrightPixel(std::uint32_t s, const FieldLayout& f, double factor) {
  std::uint32_t out = 0;
  for (int k = 0; k < 3; ++k) {
    const std::uint32_t sf = (s >> f.shift[k]) & f.max[k];
    out |= static_cast<std::uint32_t>(TruncToInt(sf * factor)) << f.shift[k];
  }
  return static_cast<std::uint16_t>(out);
}

// ---- AVX-512: word tables -------------------------------------------------

struct Words64 {
  __m512i low, high;
};

KESTRAVO_AVX512 inline Words64 LoadWords(const std::uint16_t* t) {
  return {_mm512_loadu_si512(t), _mm512_loadu_si512(t + 32)};
}

template <class F>
KESTRAVO_AVX512 inline __m512i FieldWords(__m512i p) {
  if constexpr (F::kShift > 0) p = _mm512_srli_epi16(p, F::kShift);
  if constexpr (!F::kTop) p = _mm512_and_si512(p, _mm512_set1_epi16(F::kMax));
  return p;
}

template <class F>
KESTRAVO_AVX512 inline __m512i LookWords(const Words64& t, __m512i index) {
  if constexpr (F::kSix) return _mm512_permutex2var_epi16(t.low, index, t.high);
  return _mm512_permutexvar_epi16(index, t.low);
}

template <class F>
KESTRAVO_AVX512 inline __m512i PlaceWords(__m512i v) {
  if constexpr (F::kShift > 0) v = _mm512_slli_epi16(v, F::kShift);
  return v;
}

KESTRAVO_AVX512 inline void Store32(std::uint16_t* d, __m512i result, __m512i source, __m512i dest) {
  const __mmask32 keep = _mm512_cmpeq_epi16_mask(source, _mm512_setzero_si512());
  _mm512_storeu_si512(d, _mm512_mask_blend_epi16(keep, result, dest));
}

template <class F>
KESTRAVO_AVX512 inline __m512i MixField(const Words64& dest, const Words64& source, __m512i d, __m512i s) {
  const __m512i sum = _mm512_add_epi16(LookWords<F>(dest, FieldWords<F>(d)), LookWords<F>(source, FieldWords<F>(s)));
  return PlaceWords<F>(_mm512_srli_epi16(sum, MixTables::kRankBits));
}

template <class L>
KESTRAVO_AVX512 long AlphaWords(const std::uint16_t* s, std::uint16_t* d, long n, const AlphaMix& mix) {
  const Words64 dt = LoadWords(mix.table.destTerm), st = LoadWords(mix.table.sourceTerm);
  long i = 0;
  for (; i + 32 <= n; i += 32) {
    const __m512i sv = _mm512_loadu_si512(s + i), dv = _mm512_loadu_si512(d + i);
    const __m512i out = _mm512_or_si512(
        MixField<typename L::Red>(dt, st, dv, sv),
        _mm512_or_si512(MixField<typename L::Green>(dt, st, dv, sv), MixField<typename L::Blue>(dt, st, dv, sv)));
    Store32(d + i, out, sv, dv);
  }
  return i;
}

template <class F>
KESTRAVO_AVX512 inline __m512i ScaleField(const Words64& table, __m512i s) {
  return PlaceWords<F>(LookWords<F>(table, FieldWords<F>(s)));
}

template <class L>
KESTRAVO_AVX512 long BrightWords(const std::uint16_t* s, std::uint16_t* d, long n, const BrightScale& scale) {
  const Words64 t = LoadWords(scale.words);
  long i = 0;
  for (; i + 32 <= n; i += 32) {
    const __m512i sv = _mm512_loadu_si512(s + i), dv = _mm512_loadu_si512(d + i);
    const __m512i out =
        _mm512_or_si512(ScaleField<typename L::Red>(t, sv),
                        _mm512_or_si512(ScaleField<typename L::Green>(t, sv), ScaleField<typename L::Blue>(t, sv)));
    Store32(d + i, out, sv, dv);
  }
  return i;
}

// ---- AVX2: doubles --------------------------------------------------------

inline __m128i Load8(const std::uint16_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }

// One colour field of eight pixels as two sets of four doubles.
struct FieldOf8 {
  __m256d lo, hi;
};

KESTRAVO_AVX2 inline FieldOf8 Field8(__m128i pixels, __m128i shift, __m128i max) {
  const __m256i wide = _mm256_cvtepu16_epi32(_mm_and_si128(_mm_srl_epi16(pixels, shift), max));
  return {_mm256_cvtepi32_pd(_mm256_castsi256_si128(wide)), _mm256_cvtepi32_pd(_mm256_extracti128_si256(wide, 1))};
}

// Eight results, truncated toward zero (0x80000000 when out of range, as
// TruncToInt), put in place and or-ed into acc.
KESTRAVO_AVX2 inline __m256i PutField8(__m256i acc, __m256d lo, __m256d hi, __m128i shift) {
  const __m256i v = _mm256_inserti128_si256(_mm256_castsi128_si256(_mm256_cvttpd_epi32(lo)), _mm256_cvttpd_epi32(hi), 1);
  return _mm256_or_si256(acc, _mm256_sll_epi32(v, shift));
}

// The low 16 bits of eight 32-bit pixels, where the source was not 0.
KESTRAVO_AVX2 inline void StorePixels8(std::uint16_t* d, __m256i acc, __m128i source, __m128i dest) {
  const __m256i low = _mm256_and_si256(acc, _mm256_set1_epi32(0xFFFF));
  const __m128i packed = _mm_packus_epi32(_mm256_castsi256_si128(low), _mm256_extracti128_si256(low, 1));
  const __m128i keep = _mm_cmpeq_epi16(source, _mm_setzero_si128());
  _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm_blendv_epi8(packed, dest, keep));
}

struct Fields8 {
  __m128i shift[3], max[3];
};

KESTRAVO_AVX2 inline Fields8 LoadFields(const FieldLayout& f) {
  Fields8 out;
  for (int k = 0; k < 3; ++k) {
    out.shift[k] = _mm_cvtsi32_si128(f.shift[k]);
    out.max[k] = _mm_set1_epi16(static_cast<short>(f.max[k]));
  }
  return out;
}

KESTRAVO_AVX2 long AlphaDoubles(const std::uint16_t* s, std::uint16_t* d, long n, const AlphaMix& mix) {
  const __m256d dw = _mm256_set1_pd(mix.destWeight), sw = _mm256_set1_pd(mix.sourceWeight);
  const Fields8 f = LoadFields(mix.fields);
  long i = 0;
  for (; i + 8 <= n; i += 8) {
    const __m128i sv = Load8(s + i), dv = Load8(d + i);
    __m256i acc = _mm256_setzero_si256();
    for (int k = 0; k < 3; ++k) {
      const FieldOf8 sf = Field8(sv, f.shift[k], f.max[k]), df = Field8(dv, f.shift[k], f.max[k]);
      const __m256d lo = _mm256_add_pd(_mm256_mul_pd(df.lo, dw), _mm256_mul_pd(sf.lo, sw));
      const __m256d hi = _mm256_add_pd(_mm256_mul_pd(df.hi, dw), _mm256_mul_pd(sf.hi, sw));
      acc = PutField8(acc, lo, hi, f.shift[k]);
    }
    StorePixels8(d + i, acc, sv, dv);
  }
  return i;
}

KESTRAVO_AVX2 long BrightDoubles(const std::uint16_t* s, std::uint16_t* d, long n, const BrightScale& scale) {
  const __m256d by = _mm256_set1_pd(scale.factor);
  const Fields8 f = LoadFields(scale.fields);
  long i = 0;
  for (; i + 8 <= n; i += 8) {
    const __m128i sv = Load8(s + i), dv = Load8(d + i);
    __m256i acc = _mm256_setzero_si256();
    for (int k = 0; k < 3; ++k) {
      const FieldOf8 sf = Field8(sv, f.shift[k], f.max[k]);
      acc = PutField8(acc, _mm256_mul_pd(sf.lo, by), _mm256_mul_pd(sf.hi, by), f.shift[k]);
    }
    StorePixels8(d + i, acc, sv, dv);
  }
  return i;
}

// What the tables leave (pixels past the last whole turn, or everything when
// the tables do not hold): doubles, then the plain arithmetic.
KESTRAVO_AVX2 void AlphaRest(const std::uint16_t* s, std::uint16_t* d, long n, long i, const AlphaMix& mix) {
  i += AlphaDoubles(s + i, d + i, n - i, mix);
  for (; i < n; ++i) {
    if (s[i] != 0) d[i] = AlphaPixel(s[i], d[i], mix.fields, mix.destWeight, mix.sourceWeight);
  }
}

KESTRAVO_AVX2 void BrightRest(const std::uint16_t* s, std::uint16_t* d, long n, long i, const BrightScale& scale) {
  i += BrightDoubles(s + i, d + i, n - i, scale);
  for (; i < n; ++i) {
    if (s[i] != 0) d[i] = BrightPixel(s[i], scale.fields, scale.factor);
  }
}

}  // namespace

// Weights or fields the multiply-add cannot take (pixel_rows_madd_x86.cpp):
// the doubles themselves.
KESTRAVO_AVX2 void AlphaRowAvx2(const std::uint16_t* s, std::uint16_t* d, long n, const AlphaMix& mix) {
  AlphaRest(s, d, n, 0, mix);
}

KESTRAVO_AVX2 void BrightRowAvx2(const std::uint16_t* s, std::uint16_t* d, long n, const BrightScale& scale) {
  BrightRest(s, d, n, 0, scale);
}

KESTRAVO_AVX512 void AlphaRowAvx512(const std::uint16_t* s, std::uint16_t* d, long n, const AlphaMix& mix) {
  long i = 0;
  if (mix.tables && Layout565::Is(mix.fields)) i = AlphaWords<Layout565>(s, d, n, mix);
  else if (mix.tables && Layout555::Is(mix.fields)) i = AlphaWords<Layout555>(s, d, n, mix);
  AlphaRowMaddAvx2(s + i, d + i, n - i, mix);
}

KESTRAVO_AVX512 void BrightRowAvx512(const std::uint16_t* s, std::uint16_t* d, long n, const BrightScale& scale) {
  long i = 0;
  if (scale.tables && Layout565::Is(scale.fields)) i = BrightWords<Layout565>(s, d, n, scale);
  else if (scale.tables && Layout555::Is(scale.fields)) i = BrightWords<Layout555>(s, d, n, scale);
  BrightRowMaddAvx2(s + i, d + i, n - i, scale);
}

#endif
