// The replay file: everything a game read from outside its own code, in the
// order it read it, so that the same game can be run again bit for bit.
//
// Layout (all integers little-endian; "varint" is LEB128, "zigzag" a signed
// varint):
//   "KESTRAVO replay\n"          16 bytes, the magic
//   format version                1 byte, kReplayFormatVersion
//   chunks, each:
//     payload length              varint, 1 .. kMaxChunkBytes
//     payload                     that many bytes
//     CRC-32 of the payload       4 bytes
// The first chunk is the header (game version, platform); the payloads of the
// others, joined, are one stream of records (ReplayRecord). A recording
// writes a chunk at the end of every idle pass, so a game that crashes keeps
// everything but its last pass; a file that ends inside a chunk is read up to
// its last whole chunk and marked cut short.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace replay {

constexpr char kReplayMagic[] = "KESTRAVO replay\n";
constexpr std::size_t kReplayMagicBytes = 16;
constexpr std::uint8_t kReplayFormatVersion = 1;
constexpr std::size_t kMaxChunkBytes = 1u << 20;        // a chunk's payload
constexpr std::size_t kMaxReplayBytes = 64u << 20;      // a whole file
constexpr std::size_t kMaxRecordBytes = 255;            // bytes a record carries
constexpr std::size_t kMaxHeaderText = 64;              // each header string

// Record tags. A tag below kTagTimerFull is a timer reading that many
// milliseconds after the previous one (the first reading counts from 0).
enum Tag : std::uint8_t {
  kTagTimerFull = 0x80,   // timer reading: varint u32
  kTagSeed = 0x81,        // random seed: varint u32
  kTagKeyboard = 0x82,    // keyboard read: result; when Ok, varint n, n x (code, byte) changed since the last Ok read
  kTagJoystick = 0x83,    // joystick read: varint handle, result; when Ok, zigzag x, zigzag y, buttons (bit k: button k+1 down)
  kTagResult = 0x84,      // a call's result: call, zigzag value
  kTagFound = 0x85,       // the joystick list offered device: varint device
  kTagMessage = 0x86,     // a message reached the window procedure: varint message, varint wParam, zigzag lParam
  kTagPeekNone = 0x87,    // the message queue was empty
  kTagPeek = 0x88,        // a message was taken off the queue: as kTagMessage
  kTagFileRead = 0x89,    // a small file read: zigzag result, then that many bytes when positive
  kTagMidiPort = 0x8A,    // a port of the list: present (0/1); when 1, flags (1 output, 2 default), varint n, n bytes of description
  kTagCommand = 0x8B,     // a sequencer command: zigzag result, varint n, n bytes of reply
  kTagArrival = 0x8C,     // a joystick was plugged in: varint device
  kTagPassEnd = 0x8D,     // an idle pass ended
  kTagGameEnd = 0x8E,     // the entry point returned: zigzag code; the last record
  kTagDone = 0x8F,        // a call that may deliver messages returned: call
};

// Calls whose result or end is recorded (kTagResult, kTagDone).
enum class Call : std::uint8_t {
  OpenInputSystem = 1,
  OpenKeyboard,
  AcquireKeyboard,
  JoystickDriverSlots,
  JoystickAnswers,
  OpenJoystick,
  SetUpJoystick,
  AcquireJoystick,
  JoystickAttached,
  ListJoysticks,
  OpenAudioDevice,
  StartMidiSynth,
  OpenMidiOutput,
  MidiOutputRenders,
  PlayMidiFile,
  MidiFilePlaying,
  CreateEmptyFile,
  ReplaceFile,
  OpenDisplay,  // not recorded: kept for its number
  CreateWindow,
  Dispatch,
  WaitMessage,
  DestroyWindow,
  MinimiseWindow,
  DefaultProc,
  MessageBox,
  SettingsKeptLive,
  kLast = SettingsKeptLive,
};

// Outcome of a device read as the file keeps it.
constexpr std::uint8_t kReadOk = 0, kReadLost = 1, kReadFailed = 2;

struct ReplayHeader {
  std::string gameVersion;  // the version of the game that recorded it
  std::string platform;     // "linux", "windows", "web", ...
};

// One record, decoded. Which fields mean something depends on the tag.
struct ReplayRecord {
  std::uint8_t tag = 0;
  Call call = Call::OpenInputSystem;
  std::uint8_t result = 0;   // kRead*, a midi port's presence
  std::uint8_t flags = 0;    // a midi port's flags, a joystick's buttons
  std::uint64_t a = 0;       // timer ms, seed, handle, device, message, ...
  std::uint64_t b = 0;       // wParam
  std::int64_t value = 0;    // result, lParam, exit code
  std::int32_t x = 0, y = 0;
  std::vector<std::uint8_t> bytes;  // file bytes, reply, description, keyboard changes (code, byte pairs)
};

// Appends records to a byte buffer as the format lays them out.
class RecordEncoder {
 public:
  void Timer(std::uint32_t ms);
  void Seed(std::uint32_t seed);
  void Keyboard(std::uint8_t result, const std::uint8_t (&keys)[256]);
  void Joystick(std::uint64_t handle, std::uint8_t result, int x, int y, std::uint8_t buttons);
  void Result(Call call, std::int64_t value);
  void Found(int device);
  void Message(unsigned message, std::uint64_t wParam, std::int64_t lParam);
  void Peek(bool got, unsigned message, std::uint64_t wParam, std::int64_t lParam);
  void FileRead(long result, const void* data);
  void MidiPort(bool present, std::uint8_t flags, const char* description);
  void Command(int result, const char* reply);
  void Arrival(int device);
  void PassEnd();
  void GameEnd(int code);
  void Done(Call call);

  std::vector<std::uint8_t>& Bytes() { return out_; }

 private:
  void Byte(std::uint8_t b) { out_.push_back(b); }
  void Varint(std::uint64_t v);
  void Zigzag(std::int64_t v);
  void Text(const char* text);
  std::vector<std::uint8_t> out_;
  std::uint32_t lastTimer_ = 0;
  std::uint8_t keys_[256] = {};
};

// Reads records back from a stream of joined payloads. Every call of Next
// after the stream is exhausted, or on a malformed record, returns false;
// Error() then says why (empty at a clean end of the bytes).
class RecordDecoder {
 public:
  RecordDecoder(const std::uint8_t* data, std::size_t size) : p_(data), end_(data + size) {}
  bool Next(ReplayRecord* record);
  const std::string& Error() const { return error_; }
  std::size_t Remaining() const { return static_cast<std::size_t>(end_ - p_); }

 private:
  bool Byte(std::uint8_t* b);
  bool Varint(std::uint64_t* v, std::uint64_t max);
  bool Zigzag(std::int64_t* v, std::int64_t min, std::int64_t max);
  bool Bytes(std::vector<std::uint8_t>* out, std::size_t count);
  bool Fail(const char* why);
  const std::uint8_t* p_;
  const std::uint8_t* end_;
  std::uint32_t lastTimer_ = 0;
  std::string error_;
};

// A chunk as it goes into the file: length, payload, CRC-32.
void AppendChunk(std::vector<std::uint8_t>* file, const std::uint8_t* payload, std::size_t size);

// The file's beginning: magic, version and the header chunk.
std::vector<std::uint8_t> EncodeReplayStart(const ReplayHeader& header);

// A whole replay file, checked and split into its header and its record
// stream. Every record is decoded once here, so a replay that opens will
// not stumble over its own bytes later.
struct ReplayFile {
  ReplayHeader header;
  std::vector<std::uint8_t> records;  // the joined payloads
  bool cutShort = false;              // the file ends before the game's end record
  std::size_t passes = 0;             // idle passes recorded
};

// False with the reason (one line, for a person) when the bytes are not a
// replay this game can read: foreign, damaged, of a later format, too large.
bool ParseReplay(const std::uint8_t* data, std::size_t size, ReplayFile* file, std::string* reason);

// The CRC-32 of the zlib and PNG formats.
std::uint32_t Crc32(const std::uint8_t* data, std::size_t size);

}  // namespace replay
