// Builds Windows bitmap files byte by byte for the tests, and a scratch
// directory that stands in for the program directory.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace bmp {

using Bytes = std::vector<std::uint8_t>;

inline void Put16(Bytes& b, std::uint32_t v) {
  b.push_back(v & 0xFF);
  b.push_back((v >> 8) & 0xFF);
}
inline void Put32(Bytes& b, std::uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}

struct BmpDesc {
  std::int32_t width = 1;
  std::int32_t height = 1;
  int bitCount = 24;
  std::uint32_t compression = 0;
  std::uint32_t clrUsed = 0;
  std::vector<std::uint32_t> palette;  // 0x00RRGGBB, written as B, G, R, 0
  std::vector<std::uint32_t> masks;    // written after a 40-byte header
  Bytes pixels;                        // rows as stored (or the RLE stream)
  std::uint32_t sizeImage = 0xFFFFFFFF;  // default: the pixel byte count
  std::uint16_t planes = 1;
  std::uint32_t headerSize = 40;
  bool fileHeader = true;
};

// The file: 14-byte header, info header, masks, palette, pixels.
inline Bytes Make(const BmpDesc& s) {
  Bytes info;
  Put32(info, s.headerSize);
  Put32(info, static_cast<std::uint32_t>(s.width));
  Put32(info, static_cast<std::uint32_t>(s.height));
  Put16(info, s.planes);
  Put16(info, static_cast<std::uint32_t>(s.bitCount));
  Put32(info, s.compression);
  Put32(info, s.sizeImage == 0xFFFFFFFF ? static_cast<std::uint32_t>(s.pixels.size()) : s.sizeImage);
  Put32(info, 2835);
  Put32(info, 2835);
  Put32(info, s.clrUsed);
  Put32(info, 0);
  while (info.size() < s.headerSize) info.push_back(0);
  for (std::uint32_t m : s.masks) Put32(info, m);
  for (std::uint32_t c : s.palette) {
    info.push_back(c & 0xFF);
    info.push_back((c >> 8) & 0xFF);
    info.push_back((c >> 16) & 0xFF);
    info.push_back(0);
  }
  Bytes out;
  if (s.fileHeader) {
    const std::uint32_t offBits = 14 + static_cast<std::uint32_t>(info.size());
    out.push_back('B');
    out.push_back('M');
    Put32(out, offBits + static_cast<std::uint32_t>(s.pixels.size()));
    Put32(out, 0);
    Put32(out, offBits);
  }
  out.insert(out.end(), info.begin(), info.end());
  out.insert(out.end(), s.pixels.begin(), s.pixels.end());
  return out;
}

// A 24-bit bitmap of one colour (0x00RRGGBB), bottom-up.
inline Bytes Solid24(int width, int height, std::uint32_t rgb) {
  BmpDesc s;
  s.width = width;
  s.height = height;
  const int stride = (width * 3 + 3) / 4 * 4;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      s.pixels.push_back(rgb & 0xFF);
      s.pixels.push_back((rgb >> 8) & 0xFF);
      s.pixels.push_back((rgb >> 16) & 0xFF);
    }
    for (int p = width * 3; p < stride; ++p) s.pixels.push_back(0);
  }
  return Make(s);
}

inline void WriteFile(const std::string& path, const Bytes& bytes) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr) << path;
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

// A fresh directory under the system's temporary directory, removed at the
// end of the test.
class ScratchDir {
 public:
  ScratchDir() {
    char pattern[] = "/tmp/kestravo-graphics-XXXXXX";
    const char* made = mkdtemp(pattern);
    path_ = made ? made : "";
  }
  ~ScratchDir() {
    if (!path_.empty()) std::system(("rm -rf '" + path_ + "'").c_str());
  }
  const std::string& Path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

}  // namespace bmp
