/*
 * Builds C++ source text in two passes over the asset list: the first writes a numbered byte array
 * for each asset, the second a table row that points at it. Assets with an empty resourceType are
 * left out of both passes, so they take no number. The final value of the counter becomes the
 * table's count.
 */
#include "resource_source.h"

#include <cstdio>

namespace assetgen {
namespace {

// A C++ string literal of the bytes: printable characters as they are,
// everything else as three-digit octal escapes (which never swallow the
// character after them).
void AppendLiteral(std::string& out, const Bytes& data) {
  out += "    \"";
  int column = 0;
  for (std::uint8_t b : data) {
    // The break falls between bytes, so no escape is split, and adjacent literals join without
    // adding data.
    if (column >= 96) {
      out += "\"\n    \"";
      column = 0;
    }
    if (b >= 0x20 && b < 0x7F && b != '"' && b != '\\' && b != '?') {
      out += static_cast<char>(b);
      column += 1;
    } else {
      char esc[8];
      std::snprintf(esc, sizeof esc, "\\%03o", b);
      out += esc;
      column += 4;
    }
  }
  out += "\"";
}

std::string Escaped(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == '\\' || c == '"') out += '\\';
    out += c;
  }
  return out;
}

}  // namespace

std::string ResourceSource(const std::vector<Asset>& assets) {
  std::string out =
      "// Made by the asset generator at build time: the pictures, waves and\n"
      "// icon that the programs carry inside them.\n"
      "#include \"platform/resource_table.h\"\n\n"
      "namespace platform {\nnamespace {\n\n";
  int n = 0;
  for (const Asset& a : assets) {
    if (a.resourceType.empty()) continue;
    out += "// " + a.resourceType + " " + a.resourceName + "\n";
    out += "const unsigned char kData" + std::to_string(n++) + "[] =\n";
    AppendLiteral(out, a.data);
    out += ";\n\n";
  }
  out += "}  // namespace\n\nconst ResourceEntry kBuiltinResources[] = {\n";
  // Restarting at 0 with the same skip test and order is what matches each row to its array.
  n = 0;
  for (const Asset& a : assets) {
    if (a.resourceType.empty()) continue;
    // The size comes from the data because sizeof would also count the literal's terminating zero.
    out += "    {\"" + a.resourceType + "\", \"" + Escaped(a.resourceName) + "\", kData" + std::to_string(n++) + ", " +
           std::to_string(a.data.size()) + "},\n";
  }
  out += "};\nconst std::size_t kBuiltinResourceCount = " + std::to_string(n) + ";\n\n}  // namespace platform\n";
  return out;
}

}  // namespace assetgen
