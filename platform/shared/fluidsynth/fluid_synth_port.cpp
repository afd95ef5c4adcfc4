// The General MIDI synthesizer port on FluidSynth: one synthesizer with one
// soundfont, rendered when the game's mixer pulls it, and FluidSynth's own
// MIDI file player timed by the frames rendered. One lock guards it between
// the audio thread's renders and the game's calls.
#include <fluidsynth.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio_device.h"
#include "platform/shared/fluidsynth/library_logs.h"
#include "platform/shared/fluidsynth/soundfonts.h"
#include "platform/gm_synth.h"

namespace platform {

namespace {

constexpr int kChunkFrames = 256;
constexpr double kSynthGain = 0.45;  // the soundfont's voices against the game's waves

using Guard = std::lock_guard<std::mutex>;

struct Synth {
  std::mutex lock;
  fluid_settings_t* settings = nullptr;
  fluid_synth_t* synth = nullptr;
  fluid_player_t* player = nullptr;
  int font = FLUID_FAILED;  // the soundfont's id in the synthesizer
  bool samplesOnDemand = false;     // its samples read as the pieces need them
  std::vector<MidiInstrument> pinned;  // the instruments read and kept
  bool outputOpen = false;
  std::string description;
  // The piece is played once at a time and started again here, never by
  // FluidSynth's own repeat count: that count repeats a piece it cannot
  // play, or one that takes no time, all within one write, with the lock
  // held for as long as it takes (ten million plays of an empty piece are
  // minutes).
  int playsLeft = 0;                 // starts still to come; -1: endless
  std::uint64_t pieceFrames = 0;     // the piece's length by the game's reader
  std::uint64_t playedFrames = 0;    // rendered since the current play began
  std::vector<std::uint8_t> piece;   // the file, for each new play

  void Render(std::int16_t* stereo, int frames) {
    if (!synth || !outputOpen) {
      std::memset(stereo, 0, sizeof(std::int16_t) * 2 * std::size_t(frames));
      return;
    }
    float mix[2 * kChunkFrames];
    while (frames > 0) {
      int n = std::min(frames, kChunkFrames);
      if (Repeating()) {
        RepeatIfDue();
        n = static_cast<int>(std::min<std::uint64_t>(std::uint64_t(n), RepeatFrames() - playedFrames));
      }
      fluid_synth_write_float(synth, n, mix, 0, 2, mix, 1, 2);
      playedFrames += std::uint64_t(n);
      for (int i = 0; i < 2 * n; ++i) {
        const float s = std::clamp(mix[i] * 32767.0f, -32768.0f, 32767.0f);
        stereo[i] = static_cast<std::int16_t>(s);
      }
      stereo += 2 * n;
      frames -= n;
    }
  }

  // Starts the next play of a repeating piece once its length has been
  // rendered, so that it repeats on time and never more than once a chunk,
  // whatever FluidSynth makes of the file.
  void RepeatIfDue() {
    if (playedFrames < RepeatFrames()) return;
    playedFrames = 0;
    if (playsLeft > 0) --playsLeft;
    // A fresh player from the start of the piece; its start resets the
    // synthesizer as FluidSynth's own repeat does, so the last notes of the
    // play before are released, not cut.
    fluid_player_stop(player);
    delete_fluid_player(player);
    player = StartPlayer();
    if (!player) playsLeft = 0;
  }

  void Skip(std::uint64_t frames) {
    if (!synth || !outputOpen) return;
    // A repeating piece: its plays are counted, not synthesized, for as long
    // as more than the last play is left.
    if (Repeating()) {
      const std::uint64_t total = playedFrames + frames;
      const std::uint64_t starts = total / RepeatFrames();
      if (playsLeft < 0 || starts < std::uint64_t(playsLeft)) {
        if (playsLeft > 0) playsLeft -= static_cast<int>(starts);
        playedFrames = total % RepeatFrames();
        return;
      }
    }
    // Otherwise FluidSynth alone knows when its player is done: rendered
    // and dropped while it plays, nothing after.
    std::int16_t out[2 * kChunkFrames];
    while (frames > 0 && player && (Repeating() || fluid_player_get_status(player) == FLUID_PLAYER_PLAYING)) {
      const int n = static_cast<int>(std::min<std::uint64_t>(frames, kChunkFrames));
      Render(out, n);
      frames -= std::uint64_t(n);
    }
  }

  bool Repeating() const { return player && playsLeft != 0; }
  std::uint64_t RepeatFrames() const { return std::max<std::uint64_t>(pieceFrames, kChunkFrames); }

  // A player of the piece in `piece`, playing once, or null.
  fluid_player_t* StartPlayer() {
    fluid_player_t* p = new_fluid_player(synth);
    if (!p) return nullptr;
    if (fluid_player_add_mem(p, piece.data(), piece.size()) != FLUID_OK || fluid_player_set_loop(p, 1) != FLUID_OK ||
        fluid_player_play(p) != FLUID_OK) {
      fluid_player_stop(p);
      delete_fluid_player(p);
      return nullptr;
    }
    return p;
  }

  // Reads the samples of every instrument the piece asks for (with those a
  // reset selects), and keeps them: the soundfont is loaded without its
  // samples, and an instrument not pinned would be read when a channel
  // selects it, on the audio thread, and dropped again at the next reset
  // while its last notes still sound. An instrument the soundfont lacks
  // pins what FluidSynth plays in its place.
  void PinPresets(const MidiInstrument* instruments, std::size_t count) {
    if (!samplesOnDemand) return;
    const bool first = pinned.empty();
    for (std::size_t i = 0; i < count; ++i) {
      const MidiInstrument& wanted = instruments[i];
      if (std::find(pinned.begin(), pinned.end(), wanted) != pinned.end()) continue;
      pinned.push_back(wanted);
      const bool drums = wanted.bank == 128;
      const MidiInstrument instead[] = {wanted, drums ? MidiInstrument{128, 0} : MidiInstrument{0, wanted.program},
                                        drums ? MidiInstrument{128, 0} : MidiInstrument{0, 0}};
      for (const MidiInstrument& p : instead) {
        if (fluid_synth_pin_preset(synth, font, p.bank, p.program) == FLUID_OK) break;
      }
    }
    // The channels' first instruments, which the load left unassigned, now
    // that their samples are in memory.
    if (first) fluid_synth_program_reset(synth);
  }

  void DropPlayer() {
    playsLeft = 0;
    if (!player) return;
    fluid_player_stop(player);
    delete_fluid_player(player);
    player = nullptr;
    // Every controller back to rest and every voice cut, so nothing of the
    // piece hangs on. In this order: the reset alone only releases the
    // voices, and a reset after the cut would bring them back to release.
    fluid_synth_system_reset(synth);
    fluid_synth_all_sounds_off(synth, -1);
  }
};

// Never destroyed: the mixer may render it until the very end of the process.
Synth& TheSynth() {
  static Synth* synth = new Synth();
  return *synth;
}

// FluidSynth fills its dither table from rand() when it makes its first
// synthesizer. The game's rounds come from the same generator, already
// seeded, so the synthesizer draws from a state of its own instead and the
// game's sequence carries on exactly where it was.
fluid_synth_t* NewSynthKeepingRandomState(fluid_settings_t* settings) {
  static char ownState[256];
  char* gameState = initstate(1u, ownState, sizeof ownState);
  fluid_synth_t* synth = new_fluid_synth(settings);
  setstate(gameState);
  return synth;
}

std::string FileName(const std::string& path) {
  std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A synthesizer with its soundfont loaded, not yet the port's.
struct Loaded {
  fluid_settings_t* settings = nullptr;
  fluid_synth_t* synth = nullptr;
  int font = FLUID_FAILED;
  bool samplesOnDemand = false;
  std::string path;
};

// Above this a soundfont's samples are read on demand.
constexpr long long kWholeSoundfontBytes = 32ll << 20;

// The size of the file, which is nearly all sample data; 0 when unknown.
long long SampleDataBytes(const std::string& path) {
  struct stat about;
  return stat(path.c_str(), &about) == 0 ? static_cast<long long>(about.st_size) : 0;
}

Loaded LoadSynth() {
  Loaded out;
  const std::vector<std::string> candidates = SoundfontCandidates();
  if (candidates.empty()) return out;

  QuietSynthLibraries();
  fluid_settings_t* settings = new_fluid_settings();
  if (!settings) return out;
  fluid_settings_setnum(settings, "synth.sample-rate", kAudioDeviceRate);
  fluid_settings_setnum(settings, "synth.gain", kSynthGain);
  fluid_settings_setint(settings, "synth.cpu-cores", 1);
  fluid_settings_setint(settings, "synth.lock-memory", 0);
  fluid_settings_setstr(settings, "player.timing-source", "sample");
  fluid_settings_setint(settings, "player.reset-synth", 1);

  fluid_synth_t* synth = NewSynthKeepingRandomState(settings);
  if (!synth) {
    delete_fluid_settings(settings);
    return out;
  }
  for (const std::string& path : candidates) {
    // A large soundfont's samples are read as the pieces need them
    // (Synth::PinPresets), so that it costs the start-up and the memory
    // little more than its list of instruments; no channel is given an
    // instrument here, which would read its samples now. A small one is
    // read whole, as it always was: FluidSynth renders some soundfonts'
    // loops a little differently from samples read one by one (TimGM6mb's
    // by a click here and there), and reading 6 MB costs little.
    out.samplesOnDemand = SampleDataBytes(path) > kWholeSoundfontBytes;
    fluid_settings_setint(settings, "synth.dynamic-sample-loading", out.samplesOnDemand ? 1 : 0);
    out.font = fluid_synth_sfload(synth, path.c_str(), out.samplesOnDemand ? 0 : 1);
    if (out.font != FLUID_FAILED) {
      out.path = path;
      break;
    }
    std::fprintf(stderr, "kestravo: the soundfont %s cannot be loaded\n", path.c_str());
  }
  if (out.path.empty()) {
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);
    return out;
  }
  out.settings = settings;
  out.synth = synth;
  return out;
}

// The load begun ahead on a thread of its own, once, and what it made.
std::mutex AheadLock;
std::thread* Ahead = nullptr;  // never destroyed: a process may end while it loads
Loaded AheadResult;

}  // namespace

void LoadMidiSynthAhead() {
  std::lock_guard<std::mutex> lock(AheadLock);
  if (Ahead) return;
  Ahead = new std::thread([] { AheadResult = LoadSynth(); });
}

bool StartMidiSynth() {
  Synth& s = TheSynth();
  if (s.synth) return true;
  Loaded loaded;
  {
    std::lock_guard<std::mutex> lock(AheadLock);
    if (Ahead && Ahead->joinable()) {
      Ahead->join();  // the one place the game first needs the soundfont
      loaded = AheadResult;
      AheadResult = Loaded{};
    } else {
      loaded = LoadSynth();
    }
  }
  if (!loaded.synth) return false;
  fluid_settings_t* settings = loaded.settings;
  fluid_synth_t* synth = loaded.synth;

  Guard guard(s.lock);
  s.settings = settings;
  s.synth = synth;
  s.font = loaded.font;
  s.samplesOnDemand = loaded.samplesOnDemand;
  s.pinned.clear();
  s.outputOpen = false;
  s.description = "FluidSynth software synthesizer (" + FileName(loaded.path) + ")";
  return true;
}

void CloseMidiSynth() {
  Synth& s = TheSynth();
  Guard guard(s.lock);
  if (!s.synth) return;
  s.DropPlayer();
  delete_fluid_synth(s.synth);
  delete_fluid_settings(s.settings);
  s.synth = nullptr;
  s.settings = nullptr;
  s.outputOpen = false;
}

bool ListMidiPort(int index, MidiPortInfo* info) {
  Synth& s = TheSynth();
  Guard guard(s.lock);
  if (!s.synth || index != 0) return false;
  *info = MidiPortInfo{};
  info->output = true;
  info->isDefault = true;
  std::snprintf(info->description, sizeof info->description, "%s", s.description.c_str());
  return true;
}

bool OpenMidiOutput(int index) {
  Synth& s = TheSynth();
  Guard guard(s.lock);
  if (!s.synth || index != 0) return false;
  s.outputOpen = true;
  return true;
}

bool MidiOutputRenders() {
  Synth& s = TheSynth();
  Guard guard(s.lock);
  return s.synth != nullptr;
}

void CloseMidiOutput() {
  Synth& s = TheSynth();
  Guard guard(s.lock);
  s.outputOpen = false;
}

void RenderMidiSynth(std::int16_t* stereo, int frames) {
  Synth& s = TheSynth();
  Guard guard(s.lock);
  s.Render(stereo, frames);
}

void SkipMidiSynth(std::uint64_t frames) {
  Synth& s = TheSynth();
  Guard guard(s.lock);
  s.Skip(frames);
}

bool PlayMidiFile(const std::uint8_t* bytes, std::size_t size, const MidiInstrument* instruments, std::size_t count,
                  int repeats, std::uint64_t frames) {
  Synth& s = TheSynth();
  Guard guard(s.lock);
  if (!s.synth) return false;
  s.PinPresets(instruments, count);
  s.DropPlayer();
  // A piece that takes no time is no music: there is nothing to repeat.
  if (frames == 0) return false;
  s.piece.assign(bytes, bytes + size);
  s.player = s.StartPlayer();
  if (!s.player) return false;
  s.playsLeft = repeats >= 0x7FFFFFFE ? -1 : std::max(repeats, 0);
  s.pieceFrames = frames;
  s.playedFrames = 0;
  return true;
}

void StopMidiFile() {
  Synth& s = TheSynth();
  Guard guard(s.lock);
  if (s.synth) s.DropPlayer();
}

bool MidiFilePlaying() {
  Synth& s = TheSynth();
  Guard guard(s.lock);
  return s.Repeating() || (s.player && fluid_player_get_status(s.player) == FLUID_PLAYER_PLAYING);
}

}  // namespace platform
