// The sound device on SDL: the default output at 44100 Hz, 16-bit stereo,
// with a short buffer so that a sound starts within a few milliseconds of
// its PlayWave. SDL's audio thread pulls from the mixer.
#include <SDL.h>

#include <cstdio>

#include "platform/audio_device.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_window.h"

namespace platform {
namespace {

// 512 frames: about 12 ms per callback.
constexpr Uint16 kDeviceFrames = 512;

SDL_AudioDeviceID device = 0;
int obtainedFrames = 0;  // the buffer SDL gave the open device
AudioPull pull = nullptr;  // the game's mixer, set before the device first opens
bool wanted = false;  // between OpenAudioDevice and CloseAudioDevice
bool handlerAdded = false;

void SDLCALL FillDevice(void*, Uint8* stream, int length) {
  pull(reinterpret_cast<std::int16_t*>(stream), length / kAudioDeviceFrameBytes);
}

bool OpenDefaultDevice() {
  SDL_AudioSpec want{};
  want.freq = kAudioDeviceRate;
  want.format = AUDIO_S16SYS;
  want.channels = kAudioDeviceChannels;
  want.samples = kDeviceFrames;
  want.callback = FillDevice;
  SDL_AudioSpec have{};
  // No changes allowed: SDL converts if the hardware wants another format,
  // so the mixer always renders exactly this.
  device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device == 0) return false;
  obtainedFrames = have.samples;
  SDL_PauseAudioDevice(device, 0);
  return true;
}

void CloseDevice() {
  if (device == 0) return;
  SDL_CloseAudioDevice(device);
  device = 0;
  obtainedFrames = 0;
}

// A device unplugged while the game runs: move to the new default device,
// or run silent until an output appears again.
void OnDeviceEvent(const SDL_Event& event) {
  if (!wanted || event.adevice.iscapture) return;
  if (event.type == SDL_AUDIODEVICEREMOVED && event.adevice.which == device) {
    CloseDevice();
    OpenDefaultDevice();
  } else if (event.type == SDL_AUDIODEVICEADDED && device == 0) {
    OpenDefaultDevice();
  }
}

// The one line a start without sound prints (ALSA's own are kept quiet by
// alsa_quiet.cpp).
void SayNoSound() {
  static bool said = false;
  if (said) return;
  said = true;
  std::fprintf(stderr, "kestravo: no sound device; playing without sound\n");
}

}  // namespace

bool OpenAudioDevice(AudioPull source) {
  if (!source) return false;
  pull = source;
  // SDL's audio stays initialised from the first try on, device or not:
  // closing it again (after a failed open, or at the game's end) can wait
  // 100 ms for a sound server's thread, in the middle of the start-up.
  static bool audioInitialised = false;
  if (!audioInitialised && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    SayNoSound();
    return false;
  }
  audioInitialised = true;
  if (!OpenDefaultDevice()) {
    SayNoSound();
    return false;
  }
  wanted = true;
  if (!handlerAdded) {
    sdl::AddEventHandler(OnDeviceEvent);
    handlerAdded = true;
  }
  return true;
}

void CloseAudioDevice() {
  if (!wanted) return;
  wanted = false;
  CloseDevice();
}

}  // namespace platform

int sdl::AudioDeviceFrames() { return platform::obtainedFrames; }
