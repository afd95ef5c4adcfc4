// The sound device on Windows: the default wave output (waveOut, which the
// system routes to the default audio endpoint) at 44100 Hz, 16-bit stereo.
// A thread of its own keeps four buffers of 512 frames (about 12 ms each)
// queued, refilling each from the mixer as the device hands it back, so a
// sound starts within a few buffers of its play call. No device, or one that
// refuses the format: the game is silent.
#include "platform/audio_device.h"

#include <atomic>
#include <thread>
#include <vector>

#include "platform/win32/win32_window.h"

#include <mmsystem.h>

namespace platform {
namespace {

constexpr int kBufferFrames = 512;
constexpr int kBuffers = 4;

HWAVEOUT Device = nullptr;
AudioPull Pull = nullptr;
HANDLE DoneEvent = nullptr;
std::thread Feeder;
std::atomic<bool> Running{false};
std::vector<std::int16_t> Samples;
WAVEHDR Headers[kBuffers];

void Fill(WAVEHDR& header) {
  Pull(reinterpret_cast<std::int16_t*>(header.lpData), kBufferFrames);
  header.dwFlags &= ~WHDR_DONE;
  waveOutWrite(Device, &header, sizeof header);
}

void Feed() {
  SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_TIME_CRITICAL);
  while (Running) {
    WaitForSingleObject(DoneEvent, 100);
    for (WAVEHDR& header : Headers)
      if (Running && (header.dwFlags & WHDR_DONE)) Fill(header);
  }
}

}  // namespace

bool OpenAudioDevice(AudioPull pull) {
  if (Device) return true;
  if (!pull || waveOutGetNumDevs() == 0) return false;
  Pull = pull;
  WAVEFORMATEX format{};
  format.wFormatTag = WAVE_FORMAT_PCM;
  format.nChannels = kAudioDeviceChannels;
  format.nSamplesPerSec = kAudioDeviceRate;
  format.wBitsPerSample = kAudioDeviceBits;
  format.nBlockAlign = kAudioDeviceFrameBytes;
  format.nAvgBytesPerSec = kAudioDeviceRate * kAudioDeviceFrameBytes;
  DoneEvent = CreateEventW(nullptr, FALSE, FALSE, nullptr);
  if (!DoneEvent) return false;
  if (waveOutOpen(&Device, WAVE_MAPPER, &format, reinterpret_cast<DWORD_PTR>(DoneEvent), 0, CALLBACK_EVENT) !=
      MMSYSERR_NOERROR) {
    Device = nullptr;
    CloseHandle(DoneEvent);
    DoneEvent = nullptr;
    return false;
  }
  Samples.assign(std::size_t(kBuffers) * kBufferFrames * kAudioDeviceChannels, 0);
  for (int i = 0; i < kBuffers; ++i) {
    WAVEHDR& header = Headers[i];
    header = WAVEHDR{};
    header.lpData = reinterpret_cast<LPSTR>(Samples.data() + std::size_t(i) * kBufferFrames * kAudioDeviceChannels);
    header.dwBufferLength = kBufferFrames * kAudioDeviceFrameBytes;
    waveOutPrepareHeader(Device, &header, sizeof header);
  }
  Running = true;
  for (WAVEHDR& header : Headers) Fill(header);
  Feeder = std::thread(Feed);
  return true;
}

void CloseAudioDevice() {
  if (!Device) return;
  Running = false;
  SetEvent(DoneEvent);
  if (Feeder.joinable()) Feeder.join();
  waveOutReset(Device);
  for (WAVEHDR& header : Headers) waveOutUnprepareHeader(Device, &header, sizeof header);
  waveOutClose(Device);
  Device = nullptr;
  CloseHandle(DoneEvent);
  DoneEvent = nullptr;
}

}  // namespace platform
