// The replay file reader over arbitrary bytes: it either refuses the file
// with a reason or hands back a record stream in which every record decodes
// within the format's bounds, ending at a pass or at the game's end.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "base/replay_format.h"
#include "fuzz_support.h"

namespace {

void CheckFile(const std::uint8_t* data, std::size_t size) {
  replay::ReplayFile file;
  std::string reason;
  if (!replay::ParseReplay(data, size, &file, &reason)) {
    fuzz::Check(!reason.empty(), "a refused file has no reason");
    return;
  }
  fuzz::Check(file.header.gameVersion.size() <= replay::kMaxHeaderText, "the header's version is too long");
  fuzz::Check(file.header.platform.size() <= replay::kMaxHeaderText, "the header's platform is too long");
  fuzz::Check(file.records.size() <= size, "more records than bytes");

  replay::RecordDecoder decoder(file.records.data(), file.records.size());
  replay::ReplayRecord record;
  std::size_t passes = 0;
  std::uint8_t last = 0;
  bool any = false;
  while (decoder.Next(&record)) {
    fuzz::Check(record.bytes.size() <= 512, "a record carries more than its bound");
    if (record.tag == replay::kTagPassEnd) ++passes;
    last = record.tag;
    any = true;
  }
  fuzz::Check(decoder.Error().empty(), "a record of an accepted file does not decode");
  fuzz::Check(passes == file.passes, "the pass count differs from the records");
  if (any) {
    fuzz::Check(last == replay::kTagPassEnd || last == replay::kTagGameEnd, "the records end inside a pass");
    fuzz::Check(file.cutShort == (last != replay::kTagGameEnd), "cut short and the game's end disagree");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The bytes as a file, and as the records of a file whose checksums hold
  // (which a mutated file seldom has), so the record decoder is reached too.
  CheckFile(data, size);
  if (size == 0 || size > replay::kMaxChunkBytes) return 0;
  std::vector<std::uint8_t> wrapped = replay::EncodeReplayStart({"fuzz", "fuzz"});
  replay::AppendChunk(&wrapped, data, size);
  CheckFile(wrapped.data(), wrapped.size());
  return 0;
}
