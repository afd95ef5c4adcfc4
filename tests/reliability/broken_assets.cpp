/*
 * Writes a complete set of game assets into a directory, with chosen files damaged in one given
 * way. MakeAssetSet walks the AssetNames list, reads each file from GoodAssetDir and passes those
 * to be broken through Break, which works on bytes in memory and leaves the source files as they
 * were. Names keep the game's backslashes until PathOf turns them into slashes for opening a file.
 * No state is kept between calls.
 */
#include "broken_assets.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <random>

#include "headless_process.h"

namespace reliability {
namespace {

// Overwrites four bytes in place, lowest first: 1000000 (0x000F4240) becomes 40 42 0F 00. The
// caller makes sure that at + 4 lies within the string.
void PutLittle32(std::string* bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) (*bytes)[at + i] = static_cast<char>(value >> (8 * i));
}

void PutBig32(std::string* bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) (*bytes)[at + i] = static_cast<char>(value >> (8 * (3 - i)));
}

// The length test comes first because the unsigned subtraction would wrap for a string shorter
// than the tail.
bool EndsWith(const std::string& s, const char* tail) {
  const std::string t(tail);
  return s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}

// The path of an asset below `dir`, with the platform's separator.
std::string PathOf(const std::string& dir, const std::string& name) {
  std::string path = dir + "/" + name;
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

// A wave of 32-bit float samples: a file the reader takes, whose sound no
// buffer can hold.
std::string FloatWave() {
  // The explicit lengths keep the zero bytes, at which a plain C string would end.
  std::string fmt("fmt \x10\0\0\0", 8);
  fmt += std::string("\x03\x00\x01\x00\x44\xac\x00\x00\x10\xb1\x02\x00\x04\x00\x20\x00", 16);
  std::string data("data\x40\0\0\0", 8);
  data += std::string(64, '\0');
  std::string riff = "RIFF" + std::string(4, '\0') + "WAVE" + fmt + data;
  // The RIFF size leaves out its own eight-byte header: 108 bytes in all, so 100 is stored.
  PutLittle32(&riff, 4, static_cast<std::uint32_t>(riff.size() - 8));
  return riff;
}

}  // namespace

// These names end up in parameterized test names, so they must stay plain letters and digits.
const char* BreakageName(Breakage breakage) {
  switch (breakage) {
    case Breakage::Missing: return "Missing";
    case Breakage::Truncated: return "Truncated";
    case Breakage::Empty: return "Empty";
    case Breakage::AbsurdSize: return "AbsurdSize";
    case Breakage::RandomBytes: return "RandomBytes";
    case Breakage::Unplayable: return "Unplayable";
  }
  return "?";
}

std::string GoodAssetDir() {
  const std::string program = HeadlessProgram();
  return program.substr(0, program.rfind('/'));
}

std::vector<std::string> AssetNames() {
  std::vector<std::string> names;
  for (const char* n : {"Logo", "Title", "Start", "Number", "Number2", "Cursor", "Hole", "Frame", "ScoreBack",
                        "RoundBack", "TimeBack", "Brid"})
    names.push_back(std::string("Bmp\\") + n + ".bmp");
  char number[8];
  for (int i = 0; i <= 10; ++i) {
    std::snprintf(number, sizeof number, "%03d", i);
    names.push_back(std::string("Bmp\\GunSet") + number + ".bmp");
    if (i < 8) names.push_back(std::string("Bmp\\Kestravo") + number + ".bmp");
    if (i < 10) names.push_back(std::string("Bmp\\Target") + number + ".bmp");
  }
  for (const char* n : {"Logo", "Start", "Shot", "Ready", "Go", "Wav000", "HighScore"})
    names.push_back(std::string("Wav\\") + n + ".wav");
  names.push_back("Midi\\001.mid");
  return names;
}

std::string Break(const std::string& name, const std::string& good, Breakage breakage) {
  switch (breakage) {
    case Breakage::Missing:
    // Both give no bytes; MakeAssetSet tells them apart by not writing a missing file at all.
    case Breakage::Empty:
      return "";
    case Breakage::Truncated:
      return good.substr(0, good.size() / 2);
    case Breakage::RandomBytes: {
      // Seeding from the file's size gives the same bytes on every run, so a failure can be
      // repeated; files of equal size get equal bytes.
      std::mt19937 random(static_cast<unsigned>(good.size() * 2654435761u));
      std::string bytes(good.size(), '\0');
      for (char& c : bytes) c = static_cast<char>(random());
      return bytes;
    }
    case Breakage::Unplayable:
      return EndsWith(name, ".wav") ? FloatWave() : good;
    case Breakage::AbsurdSize: {
      std::string bytes = good;
      // 54 bytes are the 14-byte file header and the 40-byte info header, which hold all three
      // fields patched here.
      if (EndsWith(name, ".bmp") && bytes.size() >= 54) {
        // A million pixels a side, and a pixel block to match.
        PutLittle32(&bytes, 18, 1000000);
        PutLittle32(&bytes, 22, 1000000);
        PutLittle32(&bytes, 34, 0xFFFFFFF0u);
      } else if (EndsWith(name, ".wav")) {
        // The search starts past the 12 bytes of RIFF, size and WAVE.
        const std::size_t data = bytes.find("data", 12);
        if (data != std::string::npos && data + 8 <= bytes.size()) PutLittle32(&bytes, data + 4, 0x7FFFFFF0u);
        PutLittle32(&bytes, 4, 0xFFFFFFF0u);
      } else if (EndsWith(name, ".mid")) {
        const std::size_t track = bytes.find("MTrk");
        // MIDI chunk lengths are big-endian, and just the first track's is changed.
        if (track != std::string::npos && track + 8 <= bytes.size()) PutBig32(&bytes, track + 4, 0x7FFFFFF0u);
      }
      return bytes;
    }
  }
  return good;
}

void MakeAssetSet(const std::string& dir, Breakage breakage, const std::vector<std::string>& names) {
  for (const char* sub : {"Bmp", "Wav", "Midi"}) mkdir((dir + "/" + sub).c_str(), 0755);
  const std::string good = GoodAssetDir();
  for (const std::string& name : AssetNames()) {
    // A list that matches no asset, such as {"none"}, gives an intact copy, while an empty list
    // breaks everything.
    const bool broken = names.empty() || std::find(names.begin(), names.end(), name) != names.end();
    const std::string bytes = ReadFileBytes(PathOf(good, name));
    if (!broken) {
      WriteFileBytes(PathOf(dir, name), bytes);
    } else if (breakage != Breakage::Missing) {
      WriteFileBytes(PathOf(dir, name), Break(name, bytes, breakage));
    }
  }
}

}  // namespace reliability
