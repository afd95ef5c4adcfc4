/*
 * Packs a recorded game into bytes and checks and unpacks it again. RecordEncoder writes each
 * record as a tag byte and its fields, AppendChunk wraps a block of records with a length and
 * checksum, and EncodeReplayStart makes the magic, version and header chunk that must come first.
 * ParseReplay verifies the chunks, joins their payloads and decodes every record once before
 * accepting the file. RecordDecoder mirrors the encoder field by field and keeps the same running
 * timer value, so records must be read in order from the first, and a layout change must be made
 * on both sides.
 */
#include "base/replay_format.h"

#include <cstring>
#include <limits>

namespace replay {
namespace {

constexpr std::int64_t kInt32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();
// The writer cuts to this length and the reader refuses more, so both must use the same limit.
constexpr std::size_t kMaxDescription = 127;

// Interleaves the signs so that small negative numbers stay short as varints: 0, -1, 1, -2 become
// 0, 1, 2, 3. The right shift yields all ones for a negative v, which flips the doubled bits.
std::uint64_t ZigzagOf(std::int64_t v) {
  return (static_cast<std::uint64_t>(v) << 1) ^ static_cast<std::uint64_t>(v >> 63);
}

// The low bit holds the sign: 3 gives 1 ^ -1 = -2.
std::int64_t UnZigzag(std::uint64_t v) { return static_cast<std::int64_t>(v >> 1) ^ -static_cast<std::int64_t>(v & 1); }

}  // namespace

// The common reflected CRC-32, as zip and PNG use it. No data gives 0.
std::uint32_t Crc32(const std::uint8_t* data, std::size_t size) {
  // Built on the first call and kept; the initialisation of a local static runs once even with
  // several threads.
  static const auto table = [] {
    struct Table {
      std::uint32_t entry[256];
    } t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      // One step per bit of the index, so the loop below can take a whole byte at a time.
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t.entry[n] = c;
    }
    return t;
  }();
  std::uint32_t crc = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < size; ++i) crc = table.entry[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

// --- writing ---

void RecordEncoder::Varint(std::uint64_t v) {
  // Seven bits per byte, lowest first, with the top bit set while more follow: 300 becomes 0xAC
  // 0x02.
  while (v >= 0x80) {
    Byte(static_cast<std::uint8_t>(v | 0x80));
    v >>= 7;
  }
  Byte(static_cast<std::uint8_t>(v));
}

void RecordEncoder::Zigzag(std::int64_t v) { Varint(ZigzagOf(v)); }

void RecordEncoder::Text(const char* text) {
  std::size_t n = text ? std::strlen(text) : 0;
  // The decoder refuses a longer text. The cut counts bytes, so it can fall inside a multi-byte
  // character.
  if (n > kMaxRecordBytes) n = kMaxRecordBytes;
  Varint(n);
  out_.insert(out_.end(), text, text + n);
}

void RecordEncoder::Timer(std::uint32_t ms) {
  // Most readings follow the previous one by a few milliseconds: one byte.
  const std::uint32_t step = ms - lastTimer_;
  // A short step is its own tag, so the other tags must not lie below kTagTimerFull. The
  // subtraction is unsigned: going from 0xFFFFFFFE to 3 is a step of 5, while a timer that went
  // back gives a huge step and is written in full.
  if (step < kTagTimerFull) {
    Byte(static_cast<std::uint8_t>(step));
  } else {
    Byte(kTagTimerFull);
    Varint(ms);
  }
  lastTimer_ = ms;
}

void RecordEncoder::Seed(std::uint32_t seed) {
  Byte(kTagSeed);
  Varint(seed);
}

void RecordEncoder::Keyboard(std::uint8_t result, const std::uint8_t (&keys)[256]) {
  Byte(kTagKeyboard);
  Byte(result);
  // keys_ stays as it was, so the next good read is compared with the last good one.
  if (result != kReadOk) return;
  // Only the bytes that changed since the last good read: usually none.
  std::size_t changed = 0;
  for (int i = 0; i < 256; ++i) changed += keys[i] != keys_[i];
  // The count comes first to tell the reader how many pairs of index and value follow. Two changed
  // keys take five bytes after the tag: result, count 2 and two pairs would be six, with the count
  // and result one byte each.
  Varint(changed);
  for (int i = 0; i < 256; ++i) {
    if (keys[i] == keys_[i]) continue;
    Byte(static_cast<std::uint8_t>(i));
    Byte(keys[i]);
    keys_[i] = keys[i];
  }
}

void RecordEncoder::Joystick(std::uint64_t handle, std::uint8_t result, int x, int y, std::uint8_t buttons) {
  Byte(kTagJoystick);
  Varint(handle);
  Byte(result);
  if (result != kReadOk) return;
  Zigzag(x);
  Zigzag(y);
  Byte(buttons);
}

void RecordEncoder::Result(Call call, std::int64_t value) {
  Byte(kTagResult);
  Byte(static_cast<std::uint8_t>(call));
  Zigzag(value);
}

// The device must not be negative: the cast would turn it into a number above the limit that Next
// accepts.
void RecordEncoder::Found(int device) {
  Byte(kTagFound);
  Varint(static_cast<std::uint32_t>(device));
}

void RecordEncoder::Message(unsigned message, std::uint64_t wParam, std::int64_t lParam) {
  Byte(kTagMessage);
  Varint(message);
  Varint(wParam);
  Zigzag(lParam);
}

// An empty queue costs one byte, and gets a tag of its own so no flag is needed.
void RecordEncoder::Peek(bool got, unsigned message, std::uint64_t wParam, std::int64_t lParam) {
  if (!got) {
    Byte(kTagPeekNone);
    return;
  }
  Byte(kTagPeek);
  Varint(message);
  Varint(wParam);
  Zigzag(lParam);
}

// The result is brought into the range the decoder accepts, -1 to kMaxRecordBytes. Data is touched
// only for a positive result, so it may be null otherwise.
void RecordEncoder::FileRead(long result, const void* data) {
  if (result > static_cast<long>(kMaxRecordBytes)) result = static_cast<long>(kMaxRecordBytes);
  if (result < -1) result = -1;
  Byte(kTagFileRead);
  Zigzag(result);
  if (result > 0) {
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out_.insert(out_.end(), bytes, bytes + result);
  }
}

// The description must be a valid string when the port is present; otherwise neither it nor the
// flags are used.
void RecordEncoder::MidiPort(bool present, std::uint8_t flags, const char* description) {
  Byte(kTagMidiPort);
  Byte(present ? 1 : 0);
  if (!present) return;
  Byte(flags & 3);
  std::size_t n = std::strlen(description);
  if (n > kMaxDescription) n = kMaxDescription;
  Varint(n);
  out_.insert(out_.end(), description, description + n);
}

void RecordEncoder::Command(int result, const char* reply) {
  Byte(kTagCommand);
  Zigzag(result);
  Text(reply);
}

void RecordEncoder::Arrival(int device) {
  Byte(kTagArrival);
  Varint(static_cast<std::uint32_t>(device));
}

void RecordEncoder::PassEnd() { Byte(kTagPassEnd); }

void RecordEncoder::GameEnd(int code) {
  Byte(kTagGameEnd);
  Zigzag(code);
}

// Like Result but without a value, for calls where only the fact that they returned is recorded.
void RecordEncoder::Done(Call call) {
  Byte(kTagDone);
  Byte(static_cast<std::uint8_t>(call));
}

// The checksum covers the payload alone, not the length. ParseReplay refuses an empty payload or
// one above kMaxChunkBytes, so callers must stay within that, and must not split a record between
// two chunks.
void AppendChunk(std::vector<std::uint8_t>* file, const std::uint8_t* payload, std::size_t size) {
  std::uint64_t n = size;
  while (n >= 0x80) {
    file->push_back(static_cast<std::uint8_t>(n | 0x80));
    n >>= 7;
  }
  file->push_back(static_cast<std::uint8_t>(n));
  file->insert(file->end(), payload, payload + size);
  const std::uint32_t crc = Crc32(payload, size);
  // Lowest byte first, whatever the machine's byte order.
  for (int i = 0; i < 4; ++i) file->push_back(static_cast<std::uint8_t>(crc >> (8 * i)));
}

std::vector<std::uint8_t> EncodeReplayStart(const ReplayHeader& header) {
  std::vector<std::uint8_t> file(kReplayMagic, kReplayMagic + kReplayMagicBytes);
  file.push_back(kReplayFormatVersion);
  std::vector<std::uint8_t> payload;
  for (const std::string* text : {&header.gameVersion, &header.platform}) {
    const std::size_t n = text->size() < kMaxHeaderText ? text->size() : kMaxHeaderText;
    // Each text has a one-byte length in front, so kMaxHeaderText has to fit in a byte.
    payload.push_back(static_cast<std::uint8_t>(n));
    payload.insert(payload.end(), text->begin(), text->begin() + static_cast<std::ptrdiff_t>(n));
  }
  AppendChunk(&file, payload.data(), payload.size());
  return file;
}

// --- reading ---

bool RecordDecoder::Fail(const char* why) {
  error_ = why;
  // Jumping to the end makes every later Next return false, so decoding cannot resume in the
  // middle of a broken record.
  p_ = end_;
  return false;
}

bool RecordDecoder::Byte(std::uint8_t* b) {
  if (p_ == end_) return Fail("a record is cut short");
  *b = *p_++;
  return true;
}

bool RecordDecoder::Varint(std::uint64_t* v, std::uint64_t max) {
  std::uint64_t value = 0;
  for (int shift = 0; shift < 64; shift += 7) {
    std::uint8_t b;
    if (!Byte(&b)) return false;
    // Nine bytes have already given 63 bits, so the tenth has room for just one more.
    if (shift == 63 && b > 1) return Fail("a number is too large");
    value |= static_cast<std::uint64_t>(b & 0x7F) << shift;
    if (!(b & 0x80)) {
      if (value > max) return Fail("a number is out of range");
      *v = value;
      return true;
    }
  }
  return Fail("a number is too long");
}

bool RecordDecoder::Zigzag(std::int64_t* v, std::int64_t min, std::int64_t max) {
  std::uint64_t raw;
  if (!Varint(&raw, std::numeric_limits<std::uint64_t>::max())) return false;
  const std::int64_t value = UnZigzag(raw);
  if (value < min || value > max) return Fail("a number is out of range");
  *v = value;
  return true;
}

bool RecordDecoder::Bytes(std::vector<std::uint8_t>* out, std::size_t count) {
  // Compares against what is left rather than advancing the pointer first, which could carry it
  // past the end of the data.
  if (static_cast<std::size_t>(end_ - p_) < count) return Fail("a record is cut short");
  out->assign(p_, p_ + count);
  p_ += count;
  return true;
}

// False means either the end or an error; Error tells them apart. Apart from bytes, fields the tag
// does not use keep values from an earlier record, so callers must go by the tag.
bool RecordDecoder::Next(ReplayRecord* r) {
  if (p_ == end_) return false;
  std::uint8_t tag;
  Byte(&tag);
  r->tag = tag;
  r->bytes.clear();
  std::uint64_t n = 0;
  std::uint8_t b = 0;
  if (tag < kTagTimerFull) {
    lastTimer_ += tag;
    // Both timer forms hand out the full reading in a, so callers need not know which one was
    // stored.
    r->a = lastTimer_;
    return true;
  }
  switch (tag) {
    case kTagTimerFull:
      if (!Varint(&r->a, 0xFFFFFFFFu)) return false;
      lastTimer_ = static_cast<std::uint32_t>(r->a);
      return true;
    case kTagSeed:
      return Varint(&r->a, 0xFFFFFFFFu);
    case kTagKeyboard:
      if (!Byte(&r->result)) return false;
      if (r->result > kReadFailed) return Fail("a keyboard read has an unknown outcome");
      if (r->result != kReadOk) return true;
      if (!Varint(&n, 256)) return false;
      // Two bytes for each changed key, its index and new value; the caller applies them to its
      // own copy of the key state.
      return Bytes(&r->bytes, static_cast<std::size_t>(n) * 2);
    case kTagJoystick: {
      if (!Varint(&r->a, static_cast<std::uint64_t>(kInt32Max)) || !Byte(&r->result)) return false;
      if (r->result > kReadFailed) return Fail("a joystick read has an unknown outcome");
      if (r->result != kReadOk) return true;
      std::int64_t x, y;
      if (!Zigzag(&x, kInt32Min, kInt32Max) || !Zigzag(&y, kInt32Min, kInt32Max) || !Byte(&r->flags)) return false;
      r->x = static_cast<std::int32_t>(x);
      r->y = static_cast<std::int32_t>(y);
      return true;
    }
    case kTagResult:
    case kTagDone:
      if (!Byte(&b)) return false;
      if (b < 1 || b > static_cast<std::uint8_t>(Call::kLast)) return Fail("a record names an unknown call");
      r->call = static_cast<Call>(b);
      // Both kinds share the call byte, but only kTagResult has a value after it.
      return tag == kTagDone || Zigzag(&r->value, kInt32Min, kInt32Max);
    case kTagFound:
    case kTagArrival:
      return Varint(&r->a, static_cast<std::uint64_t>(kInt32Max));
    case kTagMessage:
    case kTagPeek:
      return Varint(&r->a, 0xFFFFFFFFu) && Varint(&r->b, std::numeric_limits<std::uint64_t>::max()) &&
             Zigzag(&r->value, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max());
    case kTagPeekNone:
    case kTagPassEnd:
      return true;
    case kTagFileRead:
      if (!Zigzag(&r->value, -1, static_cast<std::int64_t>(kMaxRecordBytes))) return false;
      // 0 and -1 have no data behind them.
      return r->value <= 0 || Bytes(&r->bytes, static_cast<std::size_t>(r->value));
    case kTagMidiPort:
      if (!Byte(&r->result)) return false;
      if (r->result > 1) return Fail("a port record is malformed");
      if (r->result == 0) return true;
      if (!Byte(&r->flags)) return false;
      if (r->flags > 3) return Fail("a port record is malformed");
      return Varint(&n, kMaxDescription) && Bytes(&r->bytes, static_cast<std::size_t>(n));
    case kTagCommand:
      return Zigzag(&r->value, kInt32Min, kInt32Max) && Varint(&n, kMaxRecordBytes) &&
             Bytes(&r->bytes, static_cast<std::size_t>(n));
    case kTagGameEnd:
      return Zigzag(&r->value, kInt32Min, kInt32Max);
    default:
      return Fail("a record has an unknown kind");
  }
}

// Damage and truncation are treated differently. A bad length, checksum or record fails with a
// reason, while a file that merely stops early after a complete header is accepted with cutShort
// set.
bool ParseReplay(const std::uint8_t* data, std::size_t size, ReplayFile* file, std::string* reason) {
  auto fail = [&](const char* why) {
    *reason = why;
    return false;
  };
  // The size test comes first and includes the version byte, so both the comparison and the
  // version check below stay inside the data.
  if (size < kReplayMagicBytes + 1 || std::memcmp(data, kReplayMagic, kReplayMagicBytes) != 0)
    return fail("not a KESTRAVO replay");
  if (data[kReplayMagicBytes] != kReplayFormatVersion)
    return fail(data[kReplayMagicBytes] > kReplayFormatVersion ? "a replay of a later format than this game reads"
                                                               : "a replay of an unknown format");
  if (size > kMaxReplayBytes) return fail("too large for a replay");

  *file = ReplayFile{};
  std::size_t pos = kReplayMagicBytes + 1;
  bool haveHeader = false;
  while (pos < size) {
    // A chunk: varint length, payload, CRC. A file that ends inside one was
    // cut short while it was written.
    std::uint64_t length = 0;
    int shift = 0;
    bool complete = false;
    // At most four length bytes, 28 bits in all.
    while (pos < size && shift < 28) {
      const std::uint8_t b = data[pos++];
      length |= static_cast<std::uint64_t>(b & 0x7F) << shift;
      shift += 7;
      if (!(b & 0x80)) {
        complete = true;
        break;
      }
    }
    // Four bytes that all ask for more are damage; running out of data before the fourth is a cut
    // file and is handled below.
    if (!complete && shift >= 28) return fail("damaged: a chunk's length is malformed");
    if (complete && (length == 0 || length > kMaxChunkBytes)) return fail("damaged: a chunk's length is out of range");
    // The 4 is the checksum. pos never exceeds size, so the subtraction cannot wrap.
    if (!complete || size - pos < length + 4) {
      if (!haveHeader) return fail("cut short before its header ends");
      file->cutShort = true;
      break;
    }
    const std::uint8_t* payload = data + pos;
    std::uint32_t crc = 0;
    for (int i = 0; i < 4; ++i) crc |= static_cast<std::uint32_t>(payload[length + i]) << (8 * i);
    if (crc != Crc32(payload, static_cast<std::size_t>(length))) return fail("damaged: a chunk's checksum does not match");
    pos += static_cast<std::size_t>(length) + 4;
    if (!haveHeader) {
      std::size_t p = 0;
      for (std::string* text : {&file->header.gameVersion, &file->header.platform}) {
        // The order matters: p must be known to lie inside the payload before payload[p] is read
        // or length - p - 1 is computed. Bytes after the second text are ignored.
        if (p >= length || payload[p] > kMaxHeaderText || length - p - 1 < payload[p])
          return fail("damaged: the header is malformed");
        text->assign(reinterpret_cast<const char*>(payload + p + 1), payload[p]);
        p += 1 + payload[p];
      }
      haveHeader = true;
      continue;
    }
    file->records.insert(file->records.end(), payload, payload + length);
  }
  if (!haveHeader) return fail("cut short before its header ends");

  // Every record decodes, and the game's end, if there, is the last one.
  RecordDecoder decoder(file->records.data(), file->records.size());
  ReplayRecord record;
  bool ended = false;
  // How many bytes to keep if the game's end is missing. With passes ending at 40 and 90 in 100
  // bytes of records this ends at 90, and the last 10 are dropped.
  std::size_t usable = 0;
  while (decoder.Next(&record)) {
    if (ended) return fail("damaged: records follow the game's end");
    if (record.tag == kTagPassEnd) {
      ++file->passes;
      usable = file->records.size() - decoder.Remaining();
    }
    if (record.tag == kTagGameEnd) {
      ended = true;
      // The game can end in the middle of a pass, so everything up to its end record is kept.
      usable = file->records.size();
    }
  }
  // Records never straddle chunks, so a record that does not decode inside
  // a chunk whose checksum holds was never written by the game.
  if (!decoder.Error().empty()) {
    *reason = "damaged: " + decoder.Error();
    return false;
  }
  // A file can stop exactly between two chunks, which the loop above does not notice; the missing
  // end record shows it.
  if (!ended) {
    // Only whole passes are replayed.
    file->cutShort = true;
    // Done only after decoding, because the decoder points into this vector. Without a complete
    // pass nothing remains, yet the file is still accepted.
    file->records.resize(usable);
  }
  return true;
}

}  // namespace replay
