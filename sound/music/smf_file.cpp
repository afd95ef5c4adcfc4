#include "sound/music/smf_file.h"

#include <algorithm>
#include <cstdio>

#include "base/uint128.h"
#include "platform/files.h"

namespace sound {

namespace {

// A bounded reader: every read checks the bytes left, so a malformed file
// fails instead of being read past its end.
class ByteReader {
 public:
  ByteReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  bool AtEnd() const { return pos_ >= size_; }
  std::size_t Left() const { return size_ - pos_; }

  bool Byte(std::uint8_t* out) {
    if (pos_ >= size_) return false;
    *out = data_[pos_++];
    return true;
  }
  bool Peek(std::uint8_t* out) const {
    if (pos_ >= size_) return false;
    *out = data_[pos_];
    return true;
  }
  bool Be16(std::uint32_t* out) {
    if (Left() < 2) return false;
    *out = (std::uint32_t(data_[pos_]) << 8) | data_[pos_ + 1];
    pos_ += 2;
    return true;
  }
  bool Be32(std::uint32_t* out) {
    if (Left() < 4) return false;
    *out = (std::uint32_t(data_[pos_]) << 24) | (std::uint32_t(data_[pos_ + 1]) << 16) |
           (std::uint32_t(data_[pos_ + 2]) << 8) | data_[pos_ + 3];
    pos_ += 4;
    return true;
  }
  // A variable-length quantity: at most four bytes, seven bits each.
  bool Vlq(std::uint32_t* out) {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
      std::uint8_t b;
      if (!Byte(&b)) return false;
      value = (value << 7) | (b & 0x7F);
      if (!(b & 0x80)) {
        *out = value;
        return true;
      }
    }
    return false;
  }
  bool Skip(std::size_t count) {
    if (Left() < count) return false;
    pos_ += count;
    return true;
  }
  const std::uint8_t* Here() const { return data_ + pos_; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

struct TempoChange {
  std::uint64_t tick;
  std::uint32_t microsPerQuarter;
};

// Number of data bytes that follow a channel status.
int DataBytes(std::uint8_t status) {
  switch (status & 0xF0) {
    case 0xC0:
    case 0xD0:
      return 1;
    default:
      return 2;
  }
}

// Reads one track chunk's events. Returns false when the track is malformed.
bool ReadTrack(ByteReader track, std::vector<SmfEvent>* events, std::vector<TempoChange>* tempos,
               std::uint64_t* endTick) {
  std::uint64_t tick = 0;
  std::uint8_t running = 0;
  while (!track.AtEnd()) {
    std::uint32_t delta;
    if (!track.Vlq(&delta)) return false;
    tick += delta;
    std::uint8_t first;
    if (!track.Byte(&first)) return false;

    if (first == 0xFF) {
      std::uint8_t type;
      std::uint32_t length;
      if (!track.Byte(&type) || !track.Vlq(&length) || length > track.Left()) return false;
      if (type == 0x2F) {
        *endTick = tick;
        return true;
      }
      if (type == 0x51 && length >= 3) {
        const std::uint8_t* p = track.Here();
        std::uint32_t tempo = (std::uint32_t(p[0]) << 16) | (std::uint32_t(p[1]) << 8) | p[2];
        // A tempo of zero would collapse the rest of the piece into one
        // instant; it is ignored.
        if (tempo > 0) tempos->push_back({tick, tempo});
      }
      track.Skip(length);
      continue;
    }
    if (first == 0xF0 || first == 0xF7) {
      std::uint32_t length;
      if (!track.Vlq(&length) || !track.Skip(length)) return false;
      continue;
    }
    if (first > 0xF0) return false;  // system common and real-time bytes do not belong in a file

    SmfEvent event;
    event.tick = tick;
    std::uint8_t data1;
    if (first & 0x80) {
      running = first;
      if (!track.Byte(&data1)) return false;
    } else {
      if (!running) return false;  // a data byte with no status to run on
      data1 = first;
    }
    event.status = running;
    if (data1 & 0x80) return false;
    event.data1 = data1;
    if (DataBytes(running) == 2) {
      if (!track.Byte(&event.data2) || (event.data2 & 0x80)) return false;
    }
    events->push_back(event);
  }
  *endTick = tick;
  return true;
}

// Gives each event its output frame from the tempo map (or from the SMPTE
// frame rate, which tempo does not affect). Exact integer arithmetic, so the
// piece keeps its timing however long it runs.
void TimeEvents(SmfSong* song, std::vector<TempoChange>& tempos, int sampleRate) {
  const std::uint32_t division = std::uint32_t(song->division);
  if (division & 0x8000) {
    const int framesPerSecond = -static_cast<std::int8_t>(division >> 8);
    const std::uint32_t ticksPerFrame = division & 0xFF;
    // 29 stands for 29.97 drop-frame; work in hundredths of a frame.
    const std::uint64_t fps100 = framesPerSecond == 29 ? 2997 : std::uint64_t(framesPerSecond) * 100;
    const std::uint64_t perSecond = fps100 * ticksPerFrame;
    auto at = [&](std::uint64_t tick) {
      return Divide(Multiply(Multiply(tick, std::uint64_t(sampleRate)), 100), perSecond).low;
    };
    for (SmfEvent& e : song->events) e.sample = at(e.tick);
    song->endSample = at(song->endTick);
    return;
  }

  std::stable_sort(tempos.begin(), tempos.end(),
                   [](const TempoChange& a, const TempoChange& b) { return a.tick < b.tick; });
  // elapsed = microseconds x division up to segmentTick
  Uint128 elapsed;
  std::uint64_t segmentTick = 0;
  std::uint32_t tempo = 500000;  // 120 beats a minute until the file says otherwise
  std::size_t next = 0;
  const std::uint64_t denominator = std::uint64_t(division) * 1000000u;
  auto at = [&](std::uint64_t tick) {
    while (next < tempos.size() && tempos[next].tick <= tick) {
      elapsed = Add(elapsed, Multiply(tempos[next].tick - segmentTick, tempo));
      segmentTick = tempos[next].tick;
      tempo = tempos[next].microsPerQuarter;
      ++next;
    }
    const Uint128 total = Add(elapsed, Multiply(tick - segmentTick, tempo));
    return Divide(Multiply(total, std::uint64_t(sampleRate)), denominator).low;
  };
  for (SmfEvent& e : song->events) e.sample = at(e.tick);
  song->endSample = at(song->endTick);
}

bool Parse(const std::uint8_t* data, std::size_t size, int sampleRate, SmfSong* song) {
  if (!data || size > kMaxSmfBytes || sampleRate <= 0) return false;
  ByteReader file(data, size);

  std::uint32_t id, length, format, tracks, division;
  if (!file.Be32(&id) || id != 0x4D546864 /* MThd */ || !file.Be32(&length) || length < 6 ||
      length > file.Left())
    return false;
  ByteReader header(file.Here(), length);
  file.Skip(length);
  header.Be16(&format);
  header.Be16(&tracks);
  header.Be16(&division);
  if (format > 1 || tracks == 0 || (format == 0 && tracks != 1)) return false;
  if ((division & 0x7FFF) == 0) return false;
  if (division & 0x8000) {
    const int fps = -static_cast<std::int8_t>(division >> 8);
    if ((fps != 24 && fps != 25 && fps != 29 && fps != 30) || (division & 0xFF) == 0) return false;
  }

  std::vector<TempoChange> tempos;
  song->format = int(format);
  song->division = int(division);
  while (song->trackCount < int(tracks) && !file.AtEnd()) {
    if (!file.Be32(&id) || !file.Be32(&length) || length > file.Left()) return false;
    ByteReader chunk(file.Here(), length);
    file.Skip(length);
    if (id != 0x4D54726B /* MTrk */) continue;
    std::uint64_t endTick = 0;
    if (!ReadTrack(chunk, &song->events, &tempos, &endTick)) return false;
    song->endTick = std::max(song->endTick, endTick);
    ++song->trackCount;
  }
  if (song->trackCount == 0) return false;

  // Merge the tracks: by time, and at equal times in track order.
  std::stable_sort(song->events.begin(), song->events.end(),
                   [](const SmfEvent& a, const SmfEvent& b) { return a.tick < b.tick; });
  TimeEvents(song, tempos, sampleRate);
  return true;
}

}  // namespace

bool ParseSmf(const std::uint8_t* data, std::size_t size, int sampleRate, SmfSong* song) {
  *song = SmfSong{};
  if (Parse(data, size, sampleRate, song)) return true;
  *song = SmfSong{};
  return false;
}

bool ReadSmfFile(const char* path, std::vector<std::uint8_t>* bytes) {
  bytes->clear();
  std::FILE* file = platform::OpenFile(path, "rb");
  if (!file) return false;
  std::uint8_t chunk[16384];
  bool fits = true;
  for (;;) {
    std::size_t n = std::fread(chunk, 1, sizeof chunk, file);
    if (n == 0) break;
    if (bytes->size() + n > kMaxSmfBytes) {
      fits = false;
      break;
    }
    bytes->insert(bytes->end(), chunk, chunk + n);
  }
  std::fclose(file);
  if (!fits) bytes->clear();
  return fits;
}

}  // namespace sound
