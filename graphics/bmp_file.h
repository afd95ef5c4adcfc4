// The game's own reader of uncompressed bitmap files (1, 4, 8 or 24 bits per
// pixel): file header, info header, palette and pixel bytes.
#pragma once

#include <cstdint>

struct BitmapFileHeader {
  std::uint16_t bfType = 0;
  std::uint32_t bfSize = 0;
  std::uint16_t bfReserved1 = 0;
  std::uint16_t bfReserved2 = 0;
  std::uint32_t bfOffBits = 0;
};

struct BitmapInfoHeader {
  std::uint32_t biSize;
  std::int32_t biWidth;
  std::int32_t biHeight;
  std::uint16_t biPlanes;
  std::uint16_t biBitCount;
  std::uint32_t biCompression;
  std::uint32_t biSizeImage;
  std::int32_t biXPelsPerMeter;
  std::int32_t biYPelsPerMeter;
  std::uint32_t biClrUsed;
  std::uint32_t biClrImportant;
};

class BmpFile {
 public:
  static constexpr int kInfoBlockSize = 40 + 256 * 4;

  BmpFile() = default;
  explicit BmpFile(const char* path);
  ~BmpFile();
  BmpFile(const BmpFile&) = delete;
  BmpFile& operator=(const BmpFile&) = delete;

  // 1 when the whole file was read and passed every check, else 0.
  int Read(const char* path);

  // biWidth and biHeight as stored (a top-down file has a negative height);
  // 0 until the info header was read.
  int GetWidth() const;
  int GetHeight() const;
  // Palette entries: biClrUsed, or 2 / 16 / 256 by bit count when it is 0.
  int GetColorCount() const;
  // True once the 40-byte info header was read, even if a later step failed.
  bool HasInfoHeader() const { return infoRead_; }

  const BitmapFileHeader& FileHeader() const { return fileHeader_; }
  // The info header as read; all zero before.
  const BitmapInfoHeader& InfoHeader() const { return infoHeader_; }
  const std::uint8_t* Palette() const;  // GetColorCount() entries of B, G, R, 0
  const std::uint8_t* PixelBytes() const { return pixels_; }

 private:
  void Clear();

  std::uint8_t* pixels_ = nullptr;  // biSizeImage bytes
  BitmapFileHeader fileHeader_;
  std::uint8_t* info_ = nullptr;    // kInfoBlockSize bytes: header, then palette
  BitmapInfoHeader infoHeader_{};
  bool infoRead_ = false;
};
