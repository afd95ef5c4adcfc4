#include "graphics/bitmap_decode.h"

#include <bit>

#include <cstring>

namespace {

constexpr std::uint32_t kCompressionRgb = 0;
constexpr std::uint32_t kCompressionRle8 = 1;
constexpr std::uint32_t kCompressionRle4 = 2;
constexpr std::uint32_t kCompressionBitFields = 3;

std::uint16_t U16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }
std::uint32_t U32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

// Zero bits below the lowest set bit of a colour mask; 0 for an empty mask.
int LowestBit(std::uint32_t mask) { return mask ? std::countr_zero(mask) : 0; }

bool Contiguous(std::uint32_t mask) {
  if (mask == 0) return true;
  mask >>= LowestBit(mask);
  return (mask & (mask + 1)) == 0;
}

// Reads one colour field and widens it to 8 bits by repeating its bits, so
// that a full field stays full (31 of 5 bits becomes 255).
struct FieldReader {
  std::uint32_t mask = 0;
  int shift = 0;
  int width = 0;

  explicit FieldReader(std::uint32_t m) : mask(m), shift(LowestBit(m)) {
    for (std::uint32_t v = m >> shift; v & 1u; v >>= 1) ++width;
  }
  std::uint32_t To8(std::uint32_t pixel) const {
    if (width == 0) return 0;
    const std::uint32_t v = (pixel & mask) >> shift;
    if (width >= 8) return v >> (width - 8);
    std::uint32_t out = 0;
    int filled = 0;
    while (filled < 8) {
      const int gap = 8 - filled - width;
      out |= gap >= 0 ? v << gap : v >> -gap;
      filled += width;
    }
    return out & 0xFF;
  }
};

// Walks a run-length stream. put(x, row, index) gets every pixel that lands
// inside the picture, row counted from the bottom. False when a command is
// cut off by the end of the data; a stream that simply stops (without its
// end marker) is accepted.
template <typename Put>
bool WalkRle(const BitmapLayout& b, bool four, Put put) {
  const std::uint8_t* p = b.data + b.pixelOffset;
  const std::uint8_t* end = p + b.pixelSize;
  long x = 0;
  long y = 0;
  while (end - p >= 2 && y < b.height) {
    const int count = p[0];
    const int value = p[1];
    p += 2;
    if (count > 0) {
      for (int i = 0; i < count; ++i, ++x) {
        if (x >= b.width) continue;
        const int index = four ? ((i & 1) ? value & 0x0F : value >> 4) : value;
        put(static_cast<int>(x), static_cast<int>(y), index);
      }
    } else if (value == 0) {  // end of line
      x = 0;
      ++y;
    } else if (value == 1) {  // end of bitmap
      return true;
    } else if (value == 2) {  // move right and up
      if (end - p < 2) return false;
      x += p[0];
      y += p[1];
      p += 2;
    } else {  // literal pixels, padded to a 16-bit boundary
      const long bytes = four ? ((value + 3) / 4) * 2 : ((value + 1) / 2) * 2;
      if (end - p < bytes) return false;
      for (int i = 0; i < value; ++i, ++x) {
        if (x >= b.width) continue;
        const int index = four ? ((i & 1) ? p[i / 2] & 0x0F : p[i / 2] >> 4) : p[i];
        put(static_cast<int>(x), static_cast<int>(y), index);
      }
      p += bytes;
    }
  }
  return p == end || y >= b.height;
}

// Feeds every pixel of the picture to put(x, topDownRow, rgb).
template <typename Put>
void Decode(const BitmapLayout& b, Put put) {
  auto rowOf = [&](int fileRow) { return b.topDown ? fileRow : b.height - 1 - fileRow; };
  auto colour = [&](int index) { return index < b.paletteCount ? b.palette[index] : 0u; };

  if (b.compression == kCompressionRle8 || b.compression == kCompressionRle4) {
    const std::uint32_t background = colour(0);
    for (int y = 0; y < b.height; ++y)
      for (int x = 0; x < b.width; ++x) put(x, y, background);
    WalkRle(b, b.compression == kCompressionRle4,
            [&](int x, int fileRow, int index) { put(x, rowOf(fileRow), colour(index)); });
    return;
  }

  const FieldReader red(b.masks[0]), green(b.masks[1]), blue(b.masks[2]);
  for (int fileRow = 0; fileRow < b.height; ++fileRow) {
    const std::uint8_t* row = b.data + b.pixelOffset + static_cast<std::size_t>(fileRow) * b.stride;
    const int y = rowOf(fileRow);
    for (int x = 0; x < b.width; ++x) {
      std::uint32_t rgb = 0;
      switch (b.bitCount) {
        case 1: rgb = colour((row[x >> 3] >> (7 - (x & 7))) & 1); break;
        case 4: rgb = colour((x & 1) ? row[x >> 1] & 0x0F : row[x >> 1] >> 4); break;
        case 8: rgb = colour(row[x]); break;
        case 24: rgb = row[x * 3] | row[x * 3 + 1] << 8 | static_cast<std::uint32_t>(row[x * 3 + 2]) << 16; break;
        case 16:
        case 32: {
          const std::uint32_t v = b.bitCount == 16 ? U16(row + x * 2) : U32(row + x * 4);
          rgb = red.To8(v) << 16 | green.To8(v) << 8 | blue.To8(v);
          break;
        }
      }
      put(x, y, rgb);
    }
  }
}

// What the headers say that the later steps need besides the layout.
struct Headers {
  bool core = false;            // the old 12-byte header, with 3-byte palette entries
  std::size_t offBits = 0;      // the file header's pixel offset; 0 without one
  std::size_t afterHeader = 0;  // the first byte after the headers and any masks
  std::uint32_t sizeImage = 0;
  std::uint32_t clrUsed = 0;
};

// The colour masks of 16 and 32 bits: the bit fields' own, which follow a
// 40-byte header and sit inside the longer ones, or the defaults.
bool ReadMasks(const std::uint8_t* header, std::uint32_t headerSize, Headers* facts, BitmapLayout* b) {
  const int bpp = b->bitCount;
  if (b->compression == static_cast<int>(kCompressionBitFields)) {
    const std::uint8_t* m = header + 40;
    if (headerSize == 40) {  // the masks follow the header
      if (b->size - facts->afterHeader < 12) return false;
      m = b->data + facts->afterHeader;
      facts->afterHeader += 12;
    }
    for (int i = 0; i < 3; ++i) {
      b->masks[i] = U32(m + 4 * i);
      if (bpp == 16 && b->masks[i] > 0xFFFF) return false;
      if (!Contiguous(b->masks[i])) return false;
    }
  } else if (bpp == 16) {
    b->masks[0] = 0x7C00, b->masks[1] = 0x03E0, b->masks[2] = 0x001F;
  } else if (bpp == 32) {
    b->masks[0] = 0xFF0000, b->masks[1] = 0x00FF00, b->masks[2] = 0x0000FF;
  }
  return true;
}

// Step 1: the file header (when there is one), the info header in any of
// its sizes, and the masks: the picture's size, depth and compression.
bool ReadHeaders(BitmapLayout* b, Headers* facts) {
  const std::uint8_t* data = b->data;
  const std::size_t size = b->size;
  std::size_t info = 0;
  if (size >= 2 && data[0] == 'B' && data[1] == 'M') {
    if (size < 14) return false;
    facts->offBits = U32(data + 10);
    info = 14;
  }
  if (size - info < 4) return false;
  const std::uint32_t headerSize = U32(data + info);
  facts->core = headerSize == 12;
  if (!facts->core && headerSize != 40 && headerSize != 52 && headerSize != 56 && headerSize != 108 &&
      headerSize != 124)
    return false;
  if (size - info < headerSize) return false;
  const std::uint8_t* h = data + info;

  long long width, height;
  std::uint32_t planes, compression = kCompressionRgb;
  if (facts->core) {
    width = U16(h + 4);
    height = U16(h + 6);
    planes = U16(h + 8);
    b->bitCount = U16(h + 10);
  } else {
    width = static_cast<std::int32_t>(U32(h + 4));
    height = static_cast<std::int32_t>(U32(h + 8));
    planes = U16(h + 12);
    b->bitCount = U16(h + 14);
    compression = U32(h + 16);
    facts->sizeImage = U32(h + 20);
    facts->clrUsed = U32(h + 32);
  }
  if (planes != 1) return false;
  if (width <= 0 || width > kMaxBitmapSide || height == 0 || height > kMaxBitmapSide ||
      height < -kMaxBitmapSide)
    return false;
  b->width = static_cast<int>(width);
  b->topDown = height < 0;
  b->height = static_cast<int>(height < 0 ? -height : height);

  const int bpp = b->bitCount;
  switch (compression) {
    case kCompressionRgb:
      if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32) return false;
      if (facts->core && (bpp == 16 || bpp == 32)) return false;
      break;
    case kCompressionRle8:
      if (bpp != 8 || b->topDown) return false;
      break;
    case kCompressionRle4:
      if (bpp != 4 || b->topDown) return false;
      break;
    case kCompressionBitFields:
      if (bpp != 16 && bpp != 32) return false;
      break;
    default:
      return false;
  }
  b->compression = static_cast<int>(compression);
  facts->afterHeader = info + headerSize;
  return ReadMasks(h, headerSize, facts, b);
}

// Step 2: the palette of 1, 4 and 8 bits, right after the headers: as many
// entries as the header says, or all the depth allows. `paletteEnd` is the
// first byte after it (after the headers when there is none).
bool ReadPalette(const Headers& facts, BitmapLayout* b, std::size_t* paletteEnd) {
  *paletteEnd = facts.afterHeader;
  const int bpp = b->bitCount;
  if (bpp > 8) return true;
  const std::uint32_t maxEntries = 1u << bpp;
  const std::uint32_t count = facts.clrUsed == 0 || facts.clrUsed > maxEntries ? maxEntries : facts.clrUsed;
  const std::size_t entrySize = facts.core ? 3 : 4;
  if ((b->size - facts.afterHeader) / entrySize < count) return false;
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::uint8_t* e = b->data + facts.afterHeader + i * entrySize;
    b->palette[i] = static_cast<std::uint32_t>(e[2]) << 16 | e[1] << 8 | e[0];
  }
  b->paletteCount = static_cast<int>(count);
  *paletteEnd = facts.afterHeader + count * entrySize;
  return true;
}

// Step 3: where the pixels start and how many bytes they take, all of them
// inside the data (for run-length encoding, the whole stream walked).
bool LocatePixels(const Headers& facts, std::size_t paletteEnd, BitmapLayout* b) {
  // A file says where its pixels start; a resource has them right after the
  // palette. An offset pointing into the headers is not believed.
  b->pixelOffset = facts.offBits >= paletteEnd ? facts.offBits : paletteEnd;
  if (b->pixelOffset > b->size) return false;
  const std::size_t available = b->size - b->pixelOffset;

  const bool rle4 = b->compression == static_cast<int>(kCompressionRle4);
  if (rle4 || b->compression == static_cast<int>(kCompressionRle8)) {
    b->pixelSize = facts.sizeImage != 0 ? facts.sizeImage : available;
    if (b->pixelSize > available) return false;
    return WalkRle(*b, rle4, [](int, int, int) {});
  }
  // At most 32768 x 32 bits per row and 32768 rows: no overflow in 64 bits.
  const std::uint64_t stride = (static_cast<std::uint64_t>(b->width) * b->bitCount + 31) / 32 * 4;
  const std::uint64_t needed = stride * static_cast<std::uint64_t>(b->height);
  if (needed > available) return false;
  b->stride = static_cast<std::size_t>(stride);
  b->pixelSize = static_cast<std::size_t>(needed);
  return true;
}

}  // namespace

bool ParseBitmap(const std::uint8_t* data, std::size_t size, BitmapLayout* out) {
  if (!data || !out) return false;
  BitmapLayout b;
  b.data = data;
  b.size = size;
  Headers facts;
  std::size_t paletteEnd = 0;
  if (!ReadHeaders(&b, &facts) || !ReadPalette(facts, &b, &paletteEnd) || !LocatePixels(facts, paletteEnd, &b))
    return false;
  *out = b;
  return true;
}

void DecodeBitmapToRgb(const BitmapLayout& layout, std::uint32_t* rgb) {
  const std::size_t width = static_cast<std::size_t>(layout.width);
  Decode(layout, [&](int x, int y, std::uint32_t c) { rgb[static_cast<std::size_t>(y) * width + x] = c; });
}

void DecodeBitmapToSurface(const BitmapLayout& layout, Surface* surface) {
  if (!surface || !surface->pixels) return;
  const PixelPacker packer(surface->format);
  Decode(layout, [&](int x, int y, std::uint32_t c) {
    if (x >= surface->width || y >= surface->height) return;
    surface->Row(y)[x] = static_cast<std::uint16_t>(packer.Pack(c >> 16, c >> 8, c));
  });
}
