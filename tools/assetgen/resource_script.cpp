#include "resource_script.h"

#include <cctype>

namespace assetgen {
namespace {

std::uint32_t U32(const Bytes& b, std::size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

// Resource names are stored upper case, and the compiler takes a name
// without blanks as it is (quoted names would run into the file name).
std::string ResourceName(const std::string& name) {
  std::string out;
  for (char c : name) out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

std::string Quoted(const std::string& path) {
  std::string out = "\"";
  for (char c : path) {
    if (c == '\\' || c == '"') out += '\\';
    out += c;
  }
  return out + "\"";
}

}  // namespace

std::string ResourceScript(const std::vector<Asset>& assets, const std::string& root, const std::string& iconPath) {
  std::string out =
      "// Made by the asset generator at build time: the pictures, waves and\n"
      "// icon that kestravo.exe carries as resources.\n";
  for (const Asset& a : assets) {
    if (a.resourceType == "ICON") {
      out += ResourceName(a.resourceName) + " ICON " + Quoted(iconPath) + "\n";
    } else if (!a.resourceType.empty() && !a.file.empty()) {
      out += ResourceName(a.resourceName) + " " + a.resourceType + " " + Quoted(root + "/" + a.file) + "\n";
    }
  }
  return out;
}

Bytes IconFile(const std::vector<Asset>& assets) {
  for (const Asset& a : assets) {
    if (a.resourceType != "ICON" || a.resourceName != "MAIN") continue;
    const Bytes& bmp = a.data;
    // A bottom-up 32-bit bitmap file: its pixels are the icon's colour
    // image as they are; the mask is made from the alpha.
    if (bmp.size() < 54 || bmp[0] != 'B' || bmp[1] != 'M') return {};
    const std::uint32_t offset = U32(bmp, 10);
    const std::uint32_t width = U32(bmp, 18), height = U32(bmp, 22);
    if (bmp[28] != 32 || width == 0 || width > 256 || height == 0 || height > 256) return {};
    const std::size_t pixelBytes = std::size_t(width) * height * 4;
    if (offset + pixelBytes > bmp.size()) return {};
    const std::uint32_t maskRow = ((width + 31) / 32) * 4;
    const std::uint32_t imageBytes = 40 + static_cast<std::uint32_t>(pixelBytes) + maskRow * height;

    Bytes out;
    PutU16(out, 0);
    PutU16(out, 1);  // an icon
    PutU16(out, 1);  // one image
    PutU8(out, width == 256 ? 0 : width);
    PutU8(out, height == 256 ? 0 : height);
    PutU8(out, 0);  // no palette
    PutU8(out, 0);
    PutU16(out, 1);   // planes
    PutU16(out, 32);  // bits per pixel
    PutU32(out, imageBytes);
    PutU32(out, 6 + 16);
    // The image: a plain header with the height of colour and mask together.
    PutU32(out, 40);
    PutU32(out, width);
    PutU32(out, height * 2);
    PutU16(out, 1);
    PutU16(out, 32);
    PutU32(out, 0);  // BI_RGB
    PutU32(out, imageBytes - 40);
    for (int i = 0; i < 4; ++i) PutU32(out, 0);
    out.insert(out.end(), bmp.begin() + offset, bmp.begin() + offset + pixelBytes);
    for (std::uint32_t y = 0; y < height; ++y) {
      Bytes row(maskRow, 0);
      for (std::uint32_t x = 0; x < width; ++x)
        if (bmp[offset + (std::size_t(y) * width + x) * 4 + 3] == 0) row[x / 8] |= 0x80 >> (x % 8);
      out.insert(out.end(), row.begin(), row.end());
    }
    return out;
  }
  return {};
}

}  // namespace assetgen
