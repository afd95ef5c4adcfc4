/*
 * Loads a bitmap front to back in one pass: file header, info header, palette, then pixel bytes.
 * Numbers are put together from little-endian bytes, so struct padding and the host's byte order
 * play no part. Every Read first clears the object; a failed one closes the file but keeps what it
 * had taken in, which the getters go on reporting until the next Read or the destructor.
 */
#include "graphics/bmp_file.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "platform/files.h"

namespace {

std::uint16_t U16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }
// Each byte is widened before its shift: left as an int, a top byte of 0x80 or more shifted by 24
// would reach the sign bit.
std::uint32_t U32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

constexpr int kFileHeaderSize = 14;
constexpr int kInfoHeaderSize = 40;
constexpr int kPaletteCapacity = 256;

// Bytes left from the current position to the end of the file.
long BytesLeft(std::FILE* file) {
  // Puts the position back afterwards, because Read takes the pixels from there; a negative result
  // means the size could not be found.
  const long here = std::ftell(file);
  if (here < 0 || std::fseek(file, 0, SEEK_END) != 0) return -1;
  const long end = std::ftell(file);
  if (std::fseek(file, here, SEEK_SET) != 0) return -1;
  return end - here;
}

}  // namespace

BmpFile::BmpFile(const char* path) { Read(path); }

BmpFile::~BmpFile() { Clear(); }

void BmpFile::Clear() {
  delete[] pixels_;
  delete[] info_;
  pixels_ = nullptr;
  info_ = nullptr;
  fileHeader_ = BitmapFileHeader{};
  infoHeader_ = BitmapInfoHeader{};
  infoRead_ = false;
}

int BmpFile::GetWidth() const { return infoHeader_.biWidth; }
int BmpFile::GetHeight() const { return infoHeader_.biHeight; }

int BmpFile::GetColorCount() const {
  if (infoHeader_.biClrUsed != 0) return static_cast<int>(infoHeader_.biClrUsed);
  switch (infoHeader_.biBitCount) {
    case 1: return 2;
    case 4: return 16;
    case 8: return 256;
    default: return 0;
  }
}

const std::uint8_t* BmpFile::Palette() const { return info_ ? info_ + kInfoHeaderSize : nullptr; }

int BmpFile::Read(const char* path) {
  Clear();
  std::FILE* file = path ? platform::OpenFile(path, "rb") : nullptr;
  if (!file) return 0;
  auto fail = [file] {
    std::fclose(file);
    return 0;
  };

  std::uint8_t header[kFileHeaderSize];
  if (std::fread(header, 1, sizeof header, file) != sizeof header) return fail();
  fileHeader_.bfType = U16(header);
  fileHeader_.bfSize = U32(header + 2);
  fileHeader_.bfReserved1 = U16(header + 6);
  fileHeader_.bfReserved2 = U16(header + 8);
  fileHeader_.bfOffBits = U32(header + 10);

  // Zero-filled, so palette entries the file does not supply read as 0: with 16 colours, 64 bytes
  // are read and the other 960 stay 0.
  info_ = new (std::nothrow) std::uint8_t[kInfoBlockSize]();
  if (!info_) return fail();
  if (fileHeader_.bfType != 0x4D42) return fail();

  if (std::fread(info_, 1, kInfoHeaderSize, file) != kInfoHeaderSize) return fail();
  BitmapInfoHeader& h = infoHeader_;
  h.biSize = U32(info_);
  h.biWidth = static_cast<std::int32_t>(U32(info_ + 4));
  h.biHeight = static_cast<std::int32_t>(U32(info_ + 8));
  h.biPlanes = U16(info_ + 12);
  h.biBitCount = U16(info_ + 14);
  h.biCompression = U32(info_ + 16);
  h.biSizeImage = U32(info_ + 20);
  h.biXPelsPerMeter = static_cast<std::int32_t>(U32(info_ + 24));
  h.biYPelsPerMeter = static_cast<std::int32_t>(U32(info_ + 28));
  h.biClrUsed = U32(info_ + 32);
  h.biClrImportant = U32(info_ + 36);
  infoRead_ = true;

  if (h.biSize != kInfoHeaderSize || h.biPlanes != 1 || h.biCompression != 0) return fail();
  if (h.biBitCount != 1 && h.biBitCount != 4 && h.biBitCount != 8 && h.biBitCount != 24) return fail();

  if (h.biBitCount <= 8) {
    // The block holds 256 entries; a palette said to be larger cannot be
    // taken in.
    if (h.biClrUsed > kPaletteCapacity) return fail();
    // At most 256 entries get this far, so the read fits: 256 * 4 = 1024 bytes after the 40 of the
    // header fill the block's 1064 exactly.
    const std::size_t bytes = static_cast<std::size_t>(GetColorCount()) * 4;
    if (std::fread(info_ + kInfoHeaderSize, 1, bytes, file) != bytes) return fail();
  }

  // Never ask for more memory than the rest of the file could fill.
  const long left = BytesLeft(file);
  // The sign is tested first, since -1 turned into an unsigned long would pass as a huge size.
  if (left < 0 || static_cast<unsigned long>(left) < h.biSizeImage) return fail();
  pixels_ = new (std::nothrow) std::uint8_t[h.biSizeImage == 0 ? 1 : h.biSizeImage];
  if (!pixels_) return fail();
  const std::size_t got = std::fread(pixels_, 1, h.biSizeImage, file);
  std::fclose(file);
  return got == h.biSizeImage ? 1 : 0;
}
