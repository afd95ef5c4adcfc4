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

// While there is no device the default output is tried again this often:
// an output that comes back does not always say so (a sound server started
// again after a crash sends no "device added"), and a try costs little.
constexpr Uint32 kRetryMs = 1500;
Uint32 RetryEvent = 0;  // an event type of our own, from the retry timer
SDL_TimerID retryTimer = 0;

Uint32 SDLCALL RetryTick(Uint32 interval, void*) {
  // On SDL's timer thread: only a nudge to the main thread, which opens.
  SDL_Event event{};
  event.type = RetryEvent;
  SDL_PushEvent(&event);
  return interval;
}

void StopRetrying() {
  if (retryTimer != 0) SDL_RemoveTimer(retryTimer);
  retryTimer = 0;
}

// Opens the default output, or keeps trying every kRetryMs until one opens.
void OpenOrRetry() {
  if (OpenDefaultDevice()) {
    StopRetrying();
    return;
  }
  if (RetryEvent == 0) RetryEvent = SDL_RegisterEvents(1);
  if (retryTimer == 0 && RetryEvent != static_cast<Uint32>(-1)) retryTimer = SDL_AddTimer(kRetryMs, RetryTick, nullptr);
}

// A device unplugged while the game runs: move to the new default device,
// or run silent until an output appears again.
void OnDeviceEvent(const SDL_Event& event) {
  if (!wanted) return;
  if (RetryEvent != 0 && event.type == RetryEvent) {
    if (device == 0) OpenOrRetry();
    return;
  }
  if (event.type != SDL_AUDIODEVICEREMOVED && event.type != SDL_AUDIODEVICEADDED) return;
  if (event.adevice.iscapture) return;
  if (event.type == SDL_AUDIODEVICEREMOVED && event.adevice.which == device) {
    CloseDevice();
    OpenOrRetry();
  } else if (event.type == SDL_AUDIODEVICEADDED && device == 0) {
    OpenOrRetry();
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
  if (!handlerAdded) {
    sdl::AddEventHandler(OnDeviceEvent);
    handlerAdded = true;
  }
  // No device at the start is a game without sound, as it always was; a
  // device lost later is looked for again (OnDeviceEvent).
  if (!OpenDefaultDevice()) {
    SayNoSound();
    return false;
  }
  wanted = true;
  return true;
}

void CloseAudioDevice() {
  if (!wanted) return;
  wanted = false;
  StopRetrying();
  CloseDevice();
}

}  // namespace platform

int sdl::AudioDeviceFrames() { return platform::obtainedFrames; }
