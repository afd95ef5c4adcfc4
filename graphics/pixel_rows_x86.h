// The x86-64 versions of the row kernels: SSE2 (every x86-64 processor),
// AVX2 and AVX-512 (chosen at run time where the processor has them).
#pragma once

#include "graphics/pixel_rows.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define KESTRAVO_X86_ROWS 1

void KeyedRowSse2(const std::uint16_t* s, std::uint16_t* d, long n, std::uint16_t key);
void HalfRowSse2(const std::uint16_t* s, std::uint16_t* d, long n, std::uint16_t mask);

void SpanBlitSse2(const SpanBlit& blit);
void SpanBlitAvx2(const SpanBlit& blit);

// The mixes by 16-bit multiply-add (pixel_rows_madd_x86.cpp).
void AlphaRowSse2(const std::uint16_t* s, std::uint16_t* d, long n, const AlphaMix& mix);
void BrightRowSse2(const std::uint16_t* s, std::uint16_t* d, long n, const BrightScale& scale);
void AlphaRowMaddAvx2(const std::uint16_t* s, std::uint16_t* d, long n, const AlphaMix& mix);
void BrightRowMaddAvx2(const std::uint16_t* s, std::uint16_t* d, long n, const BrightScale& scale);

void KeyedRowAvx2(const std::uint16_t* s, std::uint16_t* d, long n, std::uint16_t key);
void HalfRowAvx2(const std::uint16_t* s, std::uint16_t* d, long n, std::uint16_t mask);
// The doubles, for what the multiply-add cannot take.
void AlphaRowAvx2(const std::uint16_t* s, std::uint16_t* d, long n, const AlphaMix& mix);
void BrightRowAvx2(const std::uint16_t* s, std::uint16_t* d, long n, const BrightScale& scale);

// AVX-512 (F and BW) with the word permutes for the two mixes.
void AlphaRowAvx512(const std::uint16_t* s, std::uint16_t* d, long n, const AlphaMix& mix);
void BrightRowAvx512(const std::uint16_t* s, std::uint16_t* d, long n, const BrightScale& scale);

#else
#define KESTRAVO_X86_ROWS 0
#endif
