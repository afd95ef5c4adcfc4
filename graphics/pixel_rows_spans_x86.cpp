// The colour-keyed row by its spans, SSE2 and AVX2. Copy spans move whole
// vectors, the last one overlapping the one before where the length is not
// a multiple: a copy of the same source pixels twice gives the same result.
// Mixed spans test each pixel; the test gives each pixel's right value
// whatever stretch it is applied to, so a short mixed span is widened to a
// whole vector inside the columns being drawn.
#include "graphics/pixel_rows_x86.h"

#if KESTRAVO_X86_ROWS

#include <immintrin.h>

#include <algorithm>
#include <cstring>

namespace {

using Pixel = std::uint16_t;

// Copies at least this long go to the C library's memcpy, which uses the
// widest moves the processor has (AVX-512 where there is, whatever level
// these kernels are); shorter ones stay inline.
constexpr long kLongCopy = 64;

inline __m128i Load8(const Pixel* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
inline void Store8(Pixel* p, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }

// Copies of under 8 pixels: two overlapping moves of 4, 2 or 1 pixels.
inline void CopyShort(const Pixel* s, Pixel* d, long n) {
  if (n >= 4) {
    std::uint64_t head, tail;
    std::memcpy(&head, s, 8);
    std::memcpy(&tail, s + n - 4, 8);
    std::memcpy(d, &head, 8);
    std::memcpy(d + n - 4, &tail, 8);
  } else if (n >= 2) {
    std::uint32_t head, tail;
    std::memcpy(&head, s, 4);
    std::memcpy(&tail, s + n - 2, 4);
    std::memcpy(d, &head, 4);
    std::memcpy(d + n - 2, &tail, 4);
  } else if (n == 1) {
    d[0] = s[0];
  }
}

// Up to 8 vectors from both ends, overlapping in the middle; a loop only
// past that. Always inline, in each place a copy is made: a call costs
// short spans as much as the copy.
__attribute__((always_inline)) inline void Copy8(const Pixel* s, Pixel* d, long n) {
  if (n < 8) return CopyShort(s, d, n);
  if (n <= 16) {
    const __m128i a = Load8(s), b = Load8(s + n - 8);
    Store8(d, a);
    Store8(d + n - 8, b);
    return;
  }
  if (n <= 32) {
    const __m128i a = Load8(s), b = Load8(s + 8), c = Load8(s + n - 16), e = Load8(s + n - 8);
    Store8(d, a);
    Store8(d + 8, b);
    Store8(d + n - 16, c);
    Store8(d + n - 8, e);
    return;
  }
  long i = 0;
  for (; i + 32 < n; i += 32) {
    const __m128i a = Load8(s + i), b = Load8(s + i + 8), c = Load8(s + i + 16), e = Load8(s + i + 24);
    Store8(d + i, a);
    Store8(d + i + 8, b);
    Store8(d + i + 16, c);
    Store8(d + i + 24, e);
  }
  const __m128i a = Load8(s + n - 32), b = Load8(s + n - 24), c = Load8(s + n - 16), e = Load8(s + n - 8);
  Store8(d + n - 32, a);
  Store8(d + n - 24, b);
  Store8(d + n - 16, c);
  Store8(d + n - 8, e);
}

inline void Keyed8(const Pixel* s, Pixel* d, __m128i k) {
  const __m128i sv = Load8(s), dv = Load8(d);
  const __m128i keep = _mm_cmpeq_epi16(sv, k);
  Store8(d, _mm_or_si128(_mm_and_si128(keep, dv), _mm_andnot_si128(keep, sv)));
}

// Columns a to b of the window 0 to n, 8 at a time, widened or overlapped
// to whole vectors where the window allows.
inline void Mixed8(const Pixel* s, Pixel* d, long a, long b, long n, Pixel key) {
  const __m128i k = _mm_set1_epi16(static_cast<short>(key));
  if (b - a < 8) {
    if (n < 8) {
      for (long i = a; i < b; ++i)
        if (s[i] != key) d[i] = s[i];
      return;
    }
    a = std::min(a, n - 8);
    b = a + 8;
  }
  for (long i = a; i + 8 < b; i += 8) Keyed8(s + i, d + i, k);
  Keyed8(s + b - 8, d + b - 8, k);
}

__attribute__((target("avx2"))) inline __m256i Load16(const Pixel* p) {
  return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}
__attribute__((target("avx2"))) inline void Store16(Pixel* p, __m256i v) {
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v);
}

__attribute__((target("avx2"), always_inline)) inline void Copy16(const Pixel* s, Pixel* d, long n) {
  if (n <= 16) {
    if (n < 8) return CopyShort(s, d, n);
    const __m128i a = Load8(s), b = Load8(s + n - 8);
    Store8(d, a);
    Store8(d + n - 8, b);
    return;
  }
  if (n <= 32) {
    const __m256i a = Load16(s), b = Load16(s + n - 16);
    Store16(d, a);
    Store16(d + n - 16, b);
    return;
  }
  if (n <= 64) {
    const __m256i a = Load16(s), b = Load16(s + 16), c = Load16(s + n - 32), e = Load16(s + n - 16);
    Store16(d, a);
    Store16(d + 16, b);
    Store16(d + n - 32, c);
    Store16(d + n - 16, e);
    return;
  }
  long i = 0;
  for (; i + 64 < n; i += 64) {
    const __m256i a = Load16(s + i), b = Load16(s + i + 16), c = Load16(s + i + 32), e = Load16(s + i + 48);
    Store16(d + i, a);
    Store16(d + i + 16, b);
    Store16(d + i + 32, c);
    Store16(d + i + 48, e);
  }
  const __m256i a = Load16(s + n - 64), b = Load16(s + n - 48), c = Load16(s + n - 32), e = Load16(s + n - 16);
  Store16(d + n - 64, a);
  Store16(d + n - 48, b);
  Store16(d + n - 32, c);
  Store16(d + n - 16, e);
}

__attribute__((target("avx2"))) inline void Keyed16(const Pixel* s, Pixel* d, __m256i k) {
  const __m256i sv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s));
  const __m256i dv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d));
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(d), _mm256_blendv_epi8(sv, dv, _mm256_cmpeq_epi16(sv, k)));
}

__attribute__((target("avx2"))) inline void Mixed16(const Pixel* s, Pixel* d, long a, long b, long n, Pixel key) {
  if (b - a < 16) {
    if (n < 16) return Mixed8(s, d, a, b, n, key);
    a = std::min(a, n - 16);
    b = a + 16;
  }
  const __m256i k = _mm256_set1_epi16(static_cast<short>(key));
  for (long i = a; i + 16 < b; i += 16) Keyed16(s + i, d + i, k);
  Keyed16(s + b - 16, d + b - 16, k);
}

}  // namespace

void SpanBlitSse2(const SpanBlit& blit) {
  if (blit.spans->solid) return CopySolidRows(blit);
  if (blit.spans->oneCopyARow) {
    const RowCopies rows(blit);
    for (long row = 0; row < rows.count; ++row)
      if (const RowCopy c = rows[row]; c.length >= kLongCopy) {
        std::memcpy(c.dest, c.source, static_cast<std::size_t>(c.length) * sizeof *c.dest);
      } else if (c.length > 0) {
        Copy8(c.source, c.dest, c.length);
      }
    return;
  }
  const long from = blit.sx, to = blit.sx + blit.width, n = blit.width;
  const KeySpan* spans = blit.spans->spans.data();
  const std::uint32_t* rows = blit.spans->rows.data() + blit.sy;
  for (long row = 0; row < blit.rows; ++row) {
    const KeySpan* span = spans + rows[row];
    const KeySpan* end = spans + rows[row + 1];
    if (span == end) continue;
    const Pixel* s = blit.source + row * blit.sourcePitch;
    Pixel* d = blit.dest + row * blit.destPitch;
    if (const long block = CopyBlockRows(blit, row); block > 1) {
      std::memcpy(d, s, static_cast<std::size_t>(block * n) * sizeof *d);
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
        Mixed8(s, d, a, b, n, blit.key);
      } else if (b - a >= kLongCopy) {
        std::memcpy(d + a, s + a, static_cast<std::size_t>(b - a) * sizeof *d);
      } else {
        Copy8(s + a, d + a, b - a);
      }
    }
  }
}

__attribute__((target("avx2"))) void SpanBlitAvx2(const SpanBlit& blit) {
  if (blit.spans->solid) return CopySolidRows(blit);
  if (blit.spans->oneCopyARow) {
    const RowCopies rows(blit);
    for (long row = 0; row < rows.count; ++row)
      if (const RowCopy c = rows[row]; c.length > 0) Copy16(c.source, c.dest, c.length);
    return;
  }
  const long from = blit.sx, to = blit.sx + blit.width, n = blit.width;
  const KeySpan* spans = blit.spans->spans.data();
  const std::uint32_t* rows = blit.spans->rows.data() + blit.sy;
  for (long row = 0; row < blit.rows; ++row) {
    const KeySpan* span = spans + rows[row];
    const KeySpan* end = spans + rows[row + 1];
    if (span == end) continue;
    const Pixel* s = blit.source + row * blit.sourcePitch;
    Pixel* d = blit.dest + row * blit.destPitch;
    if (const long block = CopyBlockRows(blit, row); block > 1) {
      std::memcpy(d, s, static_cast<std::size_t>(block * n) * sizeof *d);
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
        Mixed16(s, d, a, b, n, blit.key);
      } else if (b - a >= kLongCopy) {
        std::memcpy(d + a, s + a, static_cast<std::size_t>(b - a) * sizeof *d);
      } else {
        Copy16(s + a, d + a, b - a);
      }
    }
  }
}

#endif
