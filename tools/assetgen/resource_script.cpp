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

namespace {

// One image of an icon file from a bottom-up 32-bit bitmap file: its pixels
// are the colour image as they are; the mask is made from the alpha. Empty
// when it is not such a bitmap of at most 256 x 256.
Bytes IconImage(const Bytes& bmp, std::uint32_t* width, std::uint32_t* height) {
  if (bmp.size() < 54 || bmp[0] != 'B' || bmp[1] != 'M') return {};
  const std::uint32_t offset = U32(bmp, 10);
  *width = U32(bmp, 18);
  *height = U32(bmp, 22);
  const std::uint32_t w = *width, h = *height;
  if (bmp[28] != 32 || w == 0 || w > 256 || h == 0 || h > 256) return {};
  const std::size_t pixelBytes = std::size_t(w) * h * 4;
  if (offset + pixelBytes > bmp.size()) return {};
  const std::uint32_t maskRow = ((w + 31) / 32) * 4;
  Bytes out;
  // A plain header with the height of colour and mask together.
  PutU32(out, 40);
  PutU32(out, w);
  PutU32(out, h * 2);
  PutU16(out, 1);
  PutU16(out, 32);
  PutU32(out, 0);  // BI_RGB
  PutU32(out, static_cast<std::uint32_t>(pixelBytes) + maskRow * h);
  for (int i = 0; i < 4; ++i) PutU32(out, 0);
  out.insert(out.end(), bmp.begin() + offset, bmp.begin() + offset + pixelBytes);
  for (std::uint32_t y = 0; y < h; ++y) {
    Bytes row(maskRow, 0);
    for (std::uint32_t x = 0; x < w; ++x)
      if (bmp[offset + (std::size_t(y) * w + x) * 4 + 3] == 0) row[x / 8] |= 0x80 >> (x % 8);
    out.insert(out.end(), row.begin(), row.end());
  }
  return out;
}

}  // namespace

Bytes IconFile(const std::vector<Bytes>& bitmaps) {
  std::vector<Bytes> images;
  std::vector<std::uint32_t> widths, heights;
  for (const Bytes& bmp : bitmaps) {
    std::uint32_t w = 0, h = 0;
    Bytes image = IconImage(bmp, &w, &h);
    if (image.empty()) return {};
    images.push_back(std::move(image));
    widths.push_back(w);
    heights.push_back(h);
  }
  if (images.empty()) return {};
  Bytes out;
  PutU16(out, 0);
  PutU16(out, 1);  // an icon
  PutU16(out, static_cast<std::uint16_t>(images.size()));
  std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(images.size());
  for (std::size_t i = 0; i < images.size(); ++i) {
    PutU8(out, widths[i] == 256 ? 0 : widths[i]);
    PutU8(out, heights[i] == 256 ? 0 : heights[i]);
    PutU8(out, 0);  // no palette
    PutU8(out, 0);
    PutU16(out, 1);   // planes
    PutU16(out, 32);  // bits per pixel
    PutU32(out, static_cast<std::uint32_t>(images[i].size()));
    PutU32(out, offset);
    offset += static_cast<std::uint32_t>(images[i].size());
  }
  for (const Bytes& image : images) out.insert(out.end(), image.begin(), image.end());
  return out;
}

}  // namespace assetgen
