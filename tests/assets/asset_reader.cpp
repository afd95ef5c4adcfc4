/*
 * Finds the build directory from the running test program and decodes the generated bitmaps, waves
 * and MIDI files independently of the game's loaders, so that tests can compare the two. The
 * decoders accept only narrow forms of each format and report a rejected file by returning a
 * default-constructed result rather than an error, so callers have to check a field such as the
 * width.
 */
#include "asset_reader.h"

#include <fstream>
#include <iterator>
#include <map>

#include "platform/shared/posix/program_file.h"

namespace assets_test {

// Drops the program's name and then its directory: /b/tests/run gives /b/tests, then /b.
std::string BuildRoot() {
  const std::string exe = platform::RunningProgramFile();
  if (exe.empty()) return ".";
  std::string dir = exe.substr(0, exe.rfind('/'));
  return dir.substr(0, dir.rfind('/'));
}

std::string GeneratorPath() { return BuildRoot() + "/tools/kestravo-assetgen"; }

Bytes ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A read past the end gives 0 instead of failing, so header checks can compare fields without
// testing the size for each one.
std::uint16_t U16(const Bytes& b, std::size_t at) {
  return at + 2 <= b.size() ? static_cast<std::uint16_t>(b[at] | b[at + 1] << 8) : 0;
}
std::uint32_t U32(const Bytes& b, std::size_t at) {
  return at + 4 <= b.size() ? static_cast<std::uint32_t>(U16(b, at) | U16(b, at + 2) << 16) : 0;
}

Picture DecodeBitmap24(const Bytes& f) {
  Picture p;
  if (f.size() < 54 || f[0] != 'B' || f[1] != 'M' || U32(f, 14) != 40 || U16(f, 28) != 24 || U32(f, 30) != 0)
    return p;
  int w = static_cast<int>(U32(f, 18)), h = static_cast<int>(U32(f, 22));
  // Rows are padded to a multiple of four bytes: 5 pixels take 15 bytes, and (15 + 3) & ~3 is 16.
  std::size_t stride = (static_cast<std::size_t>(w) * 3 + 3) & ~std::size_t{3};
  std::size_t offset = U32(f, 10);
  // The header's image size must be filled in and exact, and a negative height, which marks a
  // top-down bitmap, is refused.
  if (w <= 0 || h <= 0 || U32(f, 34) != stride * h || offset + stride * h > f.size()) return p;
  p.width = w;
  p.height = h;
  p.pixels.resize(static_cast<std::size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    // Rows are stored bottom-up, so y = 0 reads the last one. Pixels are stored blue, green, red
    // and come out as 0xRRGGBB.
    std::size_t row = offset + stride * static_cast<std::size_t>(h - 1 - y);
    for (int x = 0; x < w; ++x) {
      const std::uint8_t* px = &f[row + 3 * static_cast<std::size_t>(x)];
      p.pixels[static_cast<std::size_t>(y) * w + x] = static_cast<std::uint32_t>(px[2] << 16 | px[1] << 8 | px[0]);
    }
  }
  return p;
}

std::uint16_t To565(std::uint32_t rgb) {
  // Keeps the top 5, 6 and 5 bits of each channel: 0xFF8040 gives 31, 32 and 8, packed as 0xFC08.
  return static_cast<std::uint16_t>(((rgb >> 19) & 0x1F) << 11 | ((rgb >> 10) & 0x3F) << 5 | ((rgb >> 3) & 0x1F));
}

Wave DecodeWave(const Bytes& f) {
  Wave w;
  if (f.size() < 44 || std::string(f.begin(), f.begin() + 4) != "RIFF" || std::string(f.begin() + 8, f.begin() + 16) != "WAVEfmt " ||
      U32(f, 16) != 16 || std::string(f.begin() + 36, f.begin() + 40) != "data" || U16(f, 20) != 1)
    return w;
  std::uint32_t bytes = U32(f, 40);
  // The samples must run exactly to the end of the file, so trailing chunks or a truncated file
  // are refused.
  if (44 + static_cast<std::size_t>(bytes) != f.size() || U32(f, 4) != f.size() - 8) return w;
  w.channels = U16(f, 22);
  w.rate = static_cast<int>(U32(f, 24));
  w.bits = U16(f, 34);
  for (std::size_t i = 44; i + 1 < f.size(); i += 2) w.samples.push_back(static_cast<std::int16_t>(U16(f, i)));
  return w;
}

namespace {

// Does no bounds check; callers make sure that four bytes remain.
std::uint32_t BE32(const Bytes& b, std::size_t at) {
  return static_cast<std::uint32_t>(b[at] << 24 | b[at + 1] << 16 | b[at + 2] << 8 | b[at + 3]);
}

}  // namespace

Midi DecodeMidi(const Bytes& f) {
  Midi m;
  if (f.size() < 14 || std::string(f.begin(), f.begin() + 4) != "MThd") return m;
  m.format = f[8] << 8 | f[9];
  int tracks = f[10] << 8 | f[11];
  m.division = f[12] << 8 | f[13];
  // Steps over the header by its stated length: the usual 6 puts the first track at 14.
  std::size_t p = 8 + BE32(f, 4);
  bool tempoSeen = false;
  for (int t = 0; t < tracks && p + 8 <= f.size(); ++t) {
    if (std::string(f.begin() + p, f.begin() + p + 4) != "MTrk") return Midi{};
    std::size_t end = p + 8 + BE32(f, p + 4);
    if (end > f.size()) return Midi{};
    p += 8;
    std::uint32_t tick = 0;
    int running = 0;
    std::map<std::pair<int, int>, std::uint32_t> open;
    // Seven bits per byte, high bit set while more follow: 0x81 0x48 is 1 * 128 + 72 = 200. Stops
    // at the track's end even if the number is unfinished.
    auto varlen = [&]() {
      std::uint32_t v = 0;
      while (p < end) {
        std::uint8_t b = f[p++];
        v = v << 7 | (b & 0x7F);
        if (!(b & 0x80)) break;
      }
      return v;
    };
    bool ended = false;
    while (p < end && !ended) {
      tick += varlen();
      int status = f[p];
      // A clear high bit means the status byte was omitted: the previous channel status applies,
      // and p stays on what is already the first data byte.
      if (status & 0x80) ++p; else status = running;
      if (status == 0xFF) {
        int type = f[p++];
        std::uint32_t len = varlen();
        // The first tempo in the file wins, in microseconds per quarter note: 07 A1 20 is 500000.
        if (type == 0x51 && len == 3 && !tempoSeen) {
          m.tempo = static_cast<std::uint32_t>(f[p] << 16 | f[p + 1] << 8 | f[p + 2]);
          tempoSeen = true;
        }
        if (type == 0x58 && len >= 1) m.beatsPerBar = f[p];
        if (type == 0x2F) ended = true;
        p += len;
        continue;
      }
      if (status == 0xF0 || status == 0xF7) {
        p += varlen();
        continue;
      }
      running = status;
      int kind = status & 0xF0, channel = status & 0x0F;
      int a = f[p++];
      // Program change and channel pressure carry one data byte; reading two would throw off every
      // later event.
      int b = (kind == 0xC0 || kind == 0xD0) ? 0 : f[p++];
      if (kind == 0xC0) m.programChannels.push_back(channel);
      // A note-on with velocity 0 counts as a note-off.
      bool on = kind == 0x90 && b > 0, off = kind == 0x80 || (kind == 0x90 && b == 0);
      if (on) open[{channel, a}] = tick;
      if (off) {
        auto it = open.find({channel, a});
        if (it != open.end()) {
          m.notes.push_back({it->second, tick, channel, a});
          open.erase(it);
        }
      }
    }
    // The map is per track, so a note has to end in the track that started it.
    if (!open.empty()) m.danglingNotes = true;
    m.trackEnds.push_back(tick);
    p = end;
  }
  return m;
}

}  // namespace assets_test
