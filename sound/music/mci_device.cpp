#include "sound/music/mci_device.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "base/ascii_case.h"
#include "base/devices.h"
#include "sound/mixer.h"
#include "sound/music/fallback_synth.h"
#include "sound/music/smf_file.h"
#include "platform/messages.h"
#include "platform/window.h"

namespace sound {

namespace {

// The device id that notifications carry; there is only ever one device.
constexpr LPARAM kDeviceId = 1;

class Sequencer final : public AudioStream {
 public:
  bool open = false;
  char alias[64] = {};
  SmfSong song;
  std::size_t next = 0;        // first event not yet sent
  std::uint64_t position = 0;  // frames from the start of the piece
  bool playing = false;
  bool notifyPending = false;
  FallbackSynth synth;
  SoundBuffer* buffer = nullptr;

  // Plays the piece onward from `position`, sending each event at its
  // frame. The end is noticed on the frame it falls on, so the notification
  // goes out with the render that reaches it.
  void Render(std::int16_t* stereo, int frames) override {
    while (frames > 0) {
      if (!playing) {
        synth.Render(stereo, frames);  // notes stopped earlier fade out
        return;
      }
      SendDue();
      if (position >= song.endSample) {
        EndReached();
        continue;
      }
      std::uint64_t until = song.endSample;
      if (next < song.events.size()) until = std::min(until, song.events[next].sample);
      const int chunk = static_cast<int>(std::min<std::uint64_t>(until - position, std::uint64_t(frames)));
      synth.Render(stereo, chunk);
      position += std::uint64_t(chunk);
      stereo += 2 * chunk;
      frames -= chunk;
      if (position >= song.endSample) {
        SendDue();
        EndReached();
      }
    }
  }

  // As Render, with nothing synthesized: the events are still sent and the
  // end still noticed (and notified) on the frame it falls on.
  void Skip(std::uint64_t frames) override {
    if (!playing || frames == 0) return;  // stopped notes only fade
    SendDue();
    if (position >= song.endSample) {
      EndReached();
      return;
    }
    const std::uint64_t left = song.endSample - position;
    if (frames < left) {
      position += frames;
      SendDue();
      return;
    }
    position = song.endSample;
    SendDue();
    EndReached();
  }

  void SendDue() {
    while (next < song.events.size() && song.events[next].sample <= position) {
      const SmfEvent& e = song.events[next++];
      synth.Message(e.status, e.data1, e.data2);
    }
  }

  void EndReached() {
    playing = false;
    synth.ReleaseAll();
    Notify(MCI_NOTIFY_SUCCESSFUL);
  }

  void Notify(WPARAM how) {
    if (!notifyPending) return;
    notifyPending = false;
    devices::PostWindowMessage(MM_MCINOTIFY, how, kDeviceId);
  }

  void Stop() {
    if (playing) synth.ReleaseAll();
    playing = false;
    Notify(MCI_NOTIFY_ABORTED);
  }

  bool Names(const char* name) const { return open && name && SameIgnoringAsciiCase(name, alias); }
};

// Never destroyed: the mixer may render it until the very end of the process.
Sequencer& Device() {
  static Sequencer* device = new Sequencer();
  return *device;
}

std::uint32_t FramesToMs(std::uint64_t frames) {
  return static_cast<std::uint32_t>(std::min<std::uint64_t>(frames * 1000 / kMixerRate, 0xFFFFFFFFu));
}

}  // namespace

MciResult MciOpen(const char* path, const char* alias) {
  if (!alias || !*alias || std::strlen(alias) >= sizeof Device().alias) return MciResult::BadSyntax;
  {
    AudioLock lock;
    if (Device().open) return MciResult::AliasInUse;
  }
  // Read and check the file before taking the lock: the mixer keeps playing.
  std::vector<std::uint8_t> bytes;
  SmfSong song;
  if (!ReadSmfFile(path, &bytes) || !ParseSmf(bytes.data(), bytes.size(), kMixerRate, &song))
    return MciResult::CannotOpenFile;
  // A piece that takes no time cannot be played: each play would end as it
  // starts, and a looping piece would be started again without end.
  if (song.endSample == 0) return MciResult::CannotOpenFile;

  const WaveFormat format = MixerFormat();
  AudioLock lock;
  Sequencer& d = Device();
  if (d.open) return MciResult::AliasInUse;
  if (!d.buffer) d.buffer = CreateStreamBuffer(format, &d);
  if (!d.buffer) return MciResult::NoOutput;
  d.open = true;
  std::strcpy(d.alias, alias);
  d.song = std::move(song);
  d.next = 0;
  d.position = 0;
  d.playing = false;
  d.notifyPending = false;
  d.synth.Reset();
  d.buffer->Play();
  return MciResult::Ok;
}

MciResult MciClose(const char* alias) {
  AudioLock lock;
  Sequencer& d = Device();
  if (!d.Names(alias)) return MciResult::NoSuchDevice;
  d.Stop();
  d.synth.Reset();
  d.buffer->Release();
  d.buffer = nullptr;
  d.open = false;
  d.alias[0] = 0;
  d.song = SmfSong{};
  return MciResult::Ok;
}

MciResult MciPlay(const char* alias, bool notify) {
  AudioLock lock;
  Sequencer& d = Device();
  if (!d.Names(alias)) return MciResult::NoSuchDevice;
  if (notify) {
    d.Notify(MCI_NOTIFY_SUPERSEDED);
    d.notifyPending = true;
  }
  d.playing = true;
  // A piece already at its end completes at once.
  if (d.position >= d.song.endSample) d.EndReached();
  return MciResult::Ok;
}

MciResult MciStop(const char* alias) {
  AudioLock lock;
  Sequencer& d = Device();
  if (!d.Names(alias)) return MciResult::NoSuchDevice;
  d.Stop();
  return MciResult::Ok;
}

MciResult MciSeek(const char* alias, bool toEnd) {
  AudioLock lock;
  Sequencer& d = Device();
  if (!d.Names(alias)) return MciResult::NoSuchDevice;
  d.Stop();  // seeking stops a piece that plays
  d.synth.ResetChannels();
  if (toEnd) {
    d.position = d.song.endSample;
    d.next = d.song.events.size();
  } else {
    d.position = 0;
    d.next = 0;
  }
  return MciResult::Ok;
}

MciResult MciMode(const char* alias, const char** mode) {
  AudioLock lock;
  Sequencer& d = Device();
  if (!d.Names(alias)) return MciResult::NoSuchDevice;
  *mode = d.playing ? "playing" : "stopped";
  return MciResult::Ok;
}

MciResult MciLength(const char* alias, std::uint32_t* ms) {
  AudioLock lock;
  Sequencer& d = Device();
  if (!d.Names(alias)) return MciResult::NoSuchDevice;
  *ms = FramesToMs(d.song.endSample);
  return MciResult::Ok;
}

MciResult MciPosition(const char* alias, std::uint32_t* ms) {
  AudioLock lock;
  Sequencer& d = Device();
  if (!d.Names(alias)) return MciResult::NoSuchDevice;
  *ms = FramesToMs(d.position);
  return MciResult::Ok;
}

}  // namespace sound
