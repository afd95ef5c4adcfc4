// A RIFF file read chunk by chunk: descend into a chunk, find a sub-chunk by
// its id, read inside it, ascend out of it. Nothing is ever read past the end
// of the file or of the chunk being read, whatever the sizes in it claim.
#pragma once

#include <cstdint>
#include <cstdio>

// Little-endian numbers as RIFF files store them.
inline std::uint16_t LittleU16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }
inline std::uint32_t LittleU32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(LittleU16(p)) | static_cast<std::uint32_t>(LittleU16(p + 2)) << 16;
}

struct RiffChunk {
  char id[4] = {};
  std::uint32_t size = 0;      // bytes of data after the 8-byte header
  char formType[4] = {};       // "RIFF" and "LIST" chunks only
  std::uint64_t dataOffset = 0;  // file offset of the data (the form type, for RIFF)
};

class RiffFile {
 public:
  RiffFile() = default;
  ~RiffFile() { Close(); }
  RiffFile(const RiffFile&) = delete;
  RiffFile& operator=(const RiffFile&) = delete;

  bool Open(const char* path);
  void Close();
  std::uint64_t FileSize() const { return fileSize_; }

  // Reads the chunk header at the current position (and the form type of a
  // "RIFF" or "LIST" chunk); the position is left at the chunk's data, past
  // the form type.
  bool Descend(RiffChunk* chunk);

  // Looks for the chunk `id` among the chunks from the current position to
  // the end of `parent`, stepping over each other chunk and its pad byte.
  // On success `chunk` describes it and the position is at its data.
  bool FindChunk(const char* id, const RiffChunk& parent, RiffChunk* chunk);

  // Moves past the end of the chunk's data and its pad byte.
  void Ascend(const RiffChunk& chunk);

  void Seek(std::uint64_t offset) { position_ = offset; }

  // Reads exactly `count` bytes from the current position, which must all
  // lie inside `chunk` and inside the file.
  bool Read(void* out, std::uint64_t count, const RiffChunk& chunk);

 private:
  bool ReadRaw(void* out, std::uint64_t count);

  std::FILE* file_ = nullptr;
  std::uint64_t fileSize_ = 0;
  std::uint64_t position_ = 0;
};
