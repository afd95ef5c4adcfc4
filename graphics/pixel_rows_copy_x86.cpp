/*
 * Draws one row of 16-bit pixels over another in two ways: copying the source except where it
 * equals a key, or averaging the two except where the source is 0. Skipped pixels are stored back
 * as they were, so a vector store writes them too. Whole vectors go first and a plain loop with
 * the same rule takes the remainder, so a row need not be a multiple of the vector, and 0 pixels
 * do nothing. The AVX2 forms need a processor that has AVX2.
 */
#include "graphics/pixel_rows_x86.h"

#if KESTRAVO_X86_ROWS

#include <immintrin.h>

namespace {

inline __m128i Load8(const std::uint16_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
inline void Store8(std::uint16_t* p, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }

}  // namespace

void KeyedRowSse2(const std::uint16_t* s, std::uint16_t* d, long n, std::uint16_t key) {
  const __m128i k = _mm_set1_epi16(static_cast<short>(key));
  long i = 0;
  for (; i + 8 <= n; i += 8) {
    const __m128i sv = Load8(s + i), dv = Load8(d + i);
    const __m128i keep = _mm_cmpeq_epi16(sv, k);
    Store8(d + i, _mm_or_si128(_mm_and_si128(keep, dv), _mm_andnot_si128(keep, sv)));
  }
  for (; i < n; ++i) {
    if (s[i] != key) d[i] = s[i];
  }
}

// Halves before adding, so a sum is at most 0xFFFE and fits its lane. The mask must clear the bit
// that the shift moves from one field into the top of the field below. The halves round down
// separately: fields of 3 and 1 give 1 + 0 = 1, not 2.
void HalfRowSse2(const std::uint16_t* s, std::uint16_t* d, long n, std::uint16_t mask) {
  const __m128i m = _mm_set1_epi16(static_cast<short>(mask));
  const __m128i zero = _mm_setzero_si128();
  long i = 0;
  for (; i + 8 <= n; i += 8) {
    const __m128i sv = Load8(s + i), dv = Load8(d + i);
    const __m128i mix = _mm_add_epi16(_mm_and_si128(_mm_srli_epi16(sv, 1), m), _mm_and_si128(_mm_srli_epi16(dv, 1), m));
    const __m128i keep = _mm_cmpeq_epi16(sv, zero);
    Store8(d + i, _mm_or_si128(_mm_and_si128(keep, dv), _mm_andnot_si128(keep, mix)));
  }
  for (; i < n; ++i) {
    if (s[i] != 0) d[i] = static_cast<std::uint16_t>(((s[i] >> 1) & mask) + ((d[i] >> 1) & mask));
  }
}

__attribute__((target("avx2"))) void KeyedRowAvx2(const std::uint16_t* s, std::uint16_t* d, long n,
                                                  std::uint16_t key) {
  const __m256i k = _mm256_set1_epi16(static_cast<short>(key));
  long i = 0;
  for (; i + 16 <= n; i += 16) {
    const __m256i sv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
    const __m256i dv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + i));
    const __m256i keep = _mm256_cmpeq_epi16(sv, k);
    // The compare sets both bytes of a matching lane, so this byte-wise blend still moves whole
    // pixels: dv where the key matched, sv elsewhere.
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), _mm256_blendv_epi8(sv, dv, keep));
  }
  for (; i < n; ++i) {
    if (s[i] != key) d[i] = s[i];
  }
}

__attribute__((target("avx2"))) void HalfRowAvx2(const std::uint16_t* s, std::uint16_t* d, long n,
                                                 std::uint16_t mask) {
  const __m256i m = _mm256_set1_epi16(static_cast<short>(mask));
  const __m256i zero = _mm256_setzero_si256();
  long i = 0;
  for (; i + 16 <= n; i += 16) {
    const __m256i sv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
    const __m256i dv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + i));
    const __m256i mix =
        _mm256_add_epi16(_mm256_and_si256(_mm256_srli_epi16(sv, 1), m), _mm256_and_si256(_mm256_srli_epi16(dv, 1), m));
    const __m256i keep = _mm256_cmpeq_epi16(sv, zero);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), _mm256_blendv_epi8(mix, dv, keep));
  }
  for (; i < n; ++i) {
    if (s[i] != 0) d[i] = static_cast<std::uint16_t>(((s[i] >> 1) & mask) + ((d[i] >> 1) & mask));
  }
}

#endif
