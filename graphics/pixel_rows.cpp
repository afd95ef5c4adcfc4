#include "graphics/pixel_rows.h"

#include <initializer_list>

#include "graphics/pixel_rows_x86.h"

namespace {

void KeyedRowPlain(const std::uint16_t* s, std::uint16_t* d, long n, std::uint16_t key) {
  for (long i = 0; i < n; ++i) {
    if (s[i] != key) d[i] = s[i];
  }
}

void HalfRowPlain(const std::uint16_t* s, std::uint16_t* d, long n, std::uint16_t mask) {
  for (long i = 0; i < n; ++i) {
    if (s[i] != 0) d[i] = static_cast<std::uint16_t>(((s[i] >> 1) & mask) + ((d[i] >> 1) & mask));
  }
}

constexpr PixelRowKernels kPlain{KeyedRowPlain, HalfRowPlain};

#if KESTRAVO_X86_ROWS
constexpr PixelRowKernels kSse2{KeyedRowSse2, HalfRowSse2};
constexpr PixelRowKernels kAvx2{KeyedRowAvx2, HalfRowAvx2};
#endif

const PixelRowKernels& KernelsOf(PixelRowLevel level) {
#if KESTRAVO_X86_ROWS
  if (level == PixelRowLevel::kAvx2) return kAvx2;
  if (level == PixelRowLevel::kSse2) return kSse2;
#endif
  (void)level;
  return kPlain;
}

bool Supported(PixelRowLevel level) {
  switch (level) {
    case PixelRowLevel::kPlain: return true;
#if KESTRAVO_X86_ROWS
    case PixelRowLevel::kSse2: return true;  // part of every x86-64 processor
    case PixelRowLevel::kAvx2: return __builtin_cpu_supports("avx2");
#else
    default: return false;
#endif
  }
  return false;
}

const PixelRowKernels* current = nullptr;

}  // namespace

PixelRowLevel BestPixelRowLevel() {
  for (PixelRowLevel level : {PixelRowLevel::kAvx2, PixelRowLevel::kSse2}) {
    if (Supported(level)) return level;
  }
  return PixelRowLevel::kPlain;
}

const PixelRowKernels& PixelRows() {
  if (!current) current = &KernelsOf(BestPixelRowLevel());
  return *current;
}

bool SelectPixelRows(PixelRowLevel level) {
  if (!Supported(level)) return false;
  current = &KernelsOf(level);
  return true;
}
