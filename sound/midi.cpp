// Music start-up, the output port and shutdown.
#include "sound/midi.h"

#include <cstring>

#include "base/box_texts.h"
#include "base/devices.h"
#include "base/message_box.h"
#include "base/utf8_cut.h"
#include "platform/gm_synth.h"
#include "sound/mixer.h"
#include "sound/music/mci.h"
#include "sound/wave_table.h"

int UseDirectMusic = 0;
int MusicPlaying = 0;
int MusicLoop = 1;
std::uint32_t MusicCheckTime = 0;
int MidiPortCount = -1;
int MidiDefaultPort = -1;
char MidiPortNames[MaxMidiPorts][32];

namespace {

bool SynthStarted = false;  // the synthesizer exists (it may outlive a failed set-up)
bool MusicPortOpen = false;

// The synthesizer's output as the mixer pulls it through wave slot 0.
class SynthStream final : public sound::AudioStream {
 public:
  void Render(std::int16_t* stereo, int frames) override { platform::RenderMidiSynth(stereo, frames); }
  void Skip(std::uint64_t frames) override { platform::SkipMidiSynth(frames); }
};

// Never destroyed: the mixer may render it until the very end of the process.
SynthStream* TheSynthStream() {
  static SynthStream* stream = new SynthStream();
  return stream;
}

int PortFailed() { return ErrorOut("Port", box_text::kNoMidiPort); }

// Samples a second from the rate code of OpenMidiPort.
std::uint32_t RateFromCode(int rateCode) {
  switch (rateCode) {
    case 8:
      return 8000;
    case 11:
      return 11025;
    case 22:
      return 22050;
    case 44:
      return 44100;
    default:
      return static_cast<std::uint32_t>(rateCode);
  }
}

}  // namespace

void CopyMidiPortName(char (&out)[32], const char* description) {
  const std::size_t length = Utf8FitLength(description, sizeof out);
  std::memcpy(out, description, length);
  out[length] = '\0';
}

int InitMidi() {
  MusicLoop = 1;
  MidiPortCount = -1;
  MidiDefaultPort = -1;
  MusicPlaying = 0;
  for (auto& name : MidiPortNames) name[0] = '\0';
  UseDirectMusic = 0;

  // The synthesizer and its soundfont; without them the sequencer plays.
  if (!devices::StartMidiSynth()) return 0;
  SynthStarted = true;

  MidiPortCount = 0;
  platform::MidiPortInfo info;
  for (int k = 0; devices::ListMidiPort(k, &info); ++k) {
    if (!info.output) continue;
    CopyMidiPortName(MidiPortNames[MidiPortCount], info.description);
    if (info.isDefault) MidiDefaultPort = MidiPortCount;
    if (++MidiPortCount == MaxMidiPorts) break;
  }

  UseDirectMusic = 1;
  OpenMidiPort(-1, 2, 22, 8);
  return 1;
}

int OpenMidiPort(int port, int channels, int rateCode, int bits) {
  if (!UseDirectMusic) return 0;
  if (MusicPortOpen) {
    platform::CloseMidiOutput();
    MusicPortOpen = false;
  }
  if (port == -1) port = MidiDefaultPort;
  if (port < 0 || port >= MidiPortCount || !devices::OpenMidiOutput(port)) return PortFailed();
  MusicPortOpen = true;

  WaveSlot& slot = WaveTable[0];
  if (port == MidiDefaultPort) {
    // The synthesizer's own output: a stream buffer in slot 0, so the game's
    // waves are numbered from 1.
    if (slot.Buffers[0]) {
      slot.Buffers[0]->Release();
      slot.Buffers[0] = nullptr;
    }
    sound::WaveFormat format = sound::MixerFormat();
    if (!devices::MidiOutputRenders()) {
      const std::uint32_t rate = RateFromCode(rateCode);
      format = sound::WaveFormat{};
      format.formatTag = sound::WAVE_FORMAT_PCM;
      format.channels = static_cast<std::uint16_t>(channels);
      format.samplesPerSec = rate;
      format.bitsPerSample = static_cast<std::uint16_t>(bits);
      format.blockAlign = static_cast<std::uint16_t>(channels * (bits / 8));
      format.avgBytesPerSec = format.blockAlign * rate;
    }
    sound::SoundBuffer* buffer = sound::CreateStreamBuffer(format, TheSynthStream());
    if (!buffer) return PortFailed();
    slot.Buffers[0] = buffer;
    slot.InUse = 1;
    slot.MixCount = 1;
    slot.VaryAllowed = 0;
    slot.NextMix = 0;
    slot.BaseFrequency = buffer->GetFrequency();
    std::strcpy(slot.Name, "DirectMusic");
    // The port is live from here on: the synthesizer renders into the mixer.
    buffer->Play();
  } else {
    slot.InUse = 1;
  }
  return 1;
}

void CloseMidi() {
  if (!UseDirectMusic) {
    sound::MciSendString("stop midi", nullptr, 0, false);
    sound::MciSendString("close midi", nullptr, 0, false);
  }
  if (SynthStarted) {
    // The slot 0 buffer stays for ReleaseSound; the stream it reads renders
    // silence once the synthesizer is gone.
    platform::CloseMidiSynth();
    SynthStarted = false;
    MusicPortOpen = false;
  }
}
