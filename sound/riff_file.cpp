/*
 * Reads chunks through one saved offset, position_, which ReadRaw checks against the file size,
 * seeks to and advances only after a full read. Ascend, Seek and the skips in FindChunk only
 * change that offset, so a position past the end shows up as a failed next read.
 */
#include "sound/riff_file.h"

#include <cstring>

#include "platform/files.h"

namespace {

constexpr std::uint64_t kHeaderBytes = 8;

std::uint64_t ChunkEnd(const RiffChunk& chunk) { return chunk.dataOffset + chunk.size; }

}  // namespace

bool RiffFile::Open(const char* path) {
  Close();
  file_ = platform::OpenFile(path, "rb");
  if (!file_) return false;
  long size = -1;
  if (std::fseek(file_, 0, SEEK_END) == 0) size = std::ftell(file_);
  if (size < 0) {
    Close();
    return false;
  }
  fileSize_ = static_cast<std::uint64_t>(size);
  position_ = 0;
  return true;
}

void RiffFile::Close() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
  fileSize_ = 0;
  position_ = 0;
}

bool RiffFile::ReadRaw(void* out, std::uint64_t count) {
  // Testing position_ first keeps the subtraction from wrapping, and comparing with what is left
  // avoids a sum that a huge count could overflow.
  if (!file_ || position_ > fileSize_ || count > fileSize_ - position_) return false;
  if (count == 0) return true;
  if (std::fseek(file_, static_cast<long>(position_), SEEK_SET) != 0) return false;
  if (std::fread(out, 1, count, file_) != count) return false;
  position_ += count;
  return true;
}

bool RiffFile::Descend(RiffChunk* chunk) {
  std::uint8_t header[kHeaderBytes];
  if (!ReadRaw(header, kHeaderBytes)) return false;
  std::memcpy(chunk->id, header, 4);
  chunk->size = LittleU32(header + 4);
  chunk->dataOffset = position_;
  std::memset(chunk->formType, 0, 4);
  if (std::memcmp(chunk->id, "RIFF", 4) == 0 || std::memcmp(chunk->id, "LIST", 4) == 0) {
    // The form type counts towards the chunk's size, so dataOffset stays in front of it and
    // ChunkEnd stays right.
    if (!ReadRaw(chunk->formType, 4)) return false;
  }
  return true;
}

bool RiffFile::FindChunk(const char* id, const RiffChunk& parent, RiffChunk* chunk) {
  const std::uint64_t end = ChunkEnd(parent);
  while (position_ + kHeaderBytes <= end) {
    std::uint8_t header[kHeaderBytes];
    if (!ReadRaw(header, kHeaderBytes)) return false;
    const std::uint32_t size = LittleU32(header + 4);
    if (std::memcmp(header, id, 4) == 0) {
      std::memcpy(chunk->id, header, 4);
      // Unlike Descend, this leaves a "LIST" chunk's form type unread, as the first data bytes.
      std::memset(chunk->formType, 0, 4);
      chunk->size = size;
      chunk->dataOffset = position_;
      return true;
    }
    // Data of odd length has a pad byte that size leaves out: size 5 moves 6 bytes.
    position_ += size + static_cast<std::uint64_t>(size & 1);
  }
  return false;
}

void RiffFile::Ascend(const RiffChunk& chunk) { position_ = ChunkEnd(chunk) + (chunk.size & 1); }

bool RiffFile::Read(void* out, std::uint64_t count, const RiffChunk& chunk) {
  if (position_ < chunk.dataOffset || position_ > ChunkEnd(chunk) || count > ChunkEnd(chunk) - position_) {
    return false;
  }
  return ReadRaw(out, count);
}
