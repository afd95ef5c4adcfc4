// Helpers for the sound tests: wave files built byte by byte, a scratch
// directory, and the trace records (error boxes, sound starts) of a test.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/headless/trace.h"

namespace soundtest {

using Bytes = std::vector<std::uint8_t>;

inline void Put16(Bytes& b, std::uint32_t v) {
  b.push_back(static_cast<std::uint8_t>(v));
  b.push_back(static_cast<std::uint8_t>(v >> 8));
}

inline void Put32(Bytes& b, std::uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}

inline Bytes Cat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// A chunk: id, size (the payload's unless given), payload, pad byte if odd.
inline Bytes Chunk(const char* id, const Bytes& payload, long long size = -1) {
  Bytes b(id, id + 4);
  Put32(b, size < 0 ? static_cast<std::uint32_t>(payload.size()) : static_cast<std::uint32_t>(size));
  b.insert(b.end(), payload.begin(), payload.end());
  if (payload.size() & 1) b.push_back(0);
  return b;
}

inline Bytes Riff(const Bytes& chunks, const char* form = "WAVE", const char* id = "RIFF") {
  Bytes b(id, id + 4);
  Put32(b, static_cast<std::uint32_t>(chunks.size() + 4));
  b.insert(b.end(), form, form + 4);
  b.insert(b.end(), chunks.begin(), chunks.end());
  return b;
}

// The 16 bytes of a format.
inline Bytes Format(std::uint16_t tag, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits) {
  const std::uint16_t align = static_cast<std::uint16_t>(channels * (bits / 8));
  Bytes b;
  Put16(b, tag);
  Put16(b, channels);
  Put32(b, rate);
  Put32(b, rate * align);
  Put16(b, align);
  Put16(b, bits);
  return b;
}

// 16-bit signed samples as bytes.
inline Bytes Samples16(std::initializer_list<int> values) {
  Bytes b;
  for (int v : values) Put16(b, static_cast<std::uint16_t>(v));
  return b;
}

// A canonical PCM wave file.
inline Bytes PcmWave(std::uint16_t channels, std::uint32_t rate, std::uint16_t bits, const Bytes& samples) {
  return Riff(Cat({Chunk("fmt ", Format(1, channels, rate, bits)), Chunk("data", samples)}));
}

class ScratchDir {
 public:
  ScratchDir() {
    char pattern[] = "/tmp/kestravo-sound-XXXXXX";
    path_ = mkdtemp(pattern);
  }
  ~ScratchDir() { std::system(("rm -rf '" + path_ + "'").c_str()); }
  const std::string& Path() const { return path_; }
  std::string Write(const std::string& name, const Bytes& bytes) const {
    const std::string full = path_ + "/" + name;
    std::ofstream(full, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                 static_cast<std::streamsize>(bytes.size()));
    return full;
  }

 private:
  std::string path_;
};

inline std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The trace of one test, read back after the fact.
class TraceCapture {
 public:
  explicit TraceCapture(const ScratchDir& dir) : path_(dir.Path() + "/trace.jsonl") { headless::OpenTrace(path_); }
  ~TraceCapture() { headless::CloseTrace(); }
  // Everything written since the last Take.
  std::string Take() {
    headless::CloseTrace();
    std::string text = ReadText(path_);
    headless::OpenTrace(path_);
    return text;
  }

 private:
  std::string path_;
};

}  // namespace soundtest
