// The sound output device: the machine's default output, fed by a function
// of the game that it calls for every block of frames it needs (on the audio
// thread of a real machine, on the virtual clock of a scripted run).
#pragma once

#include <cstdint>

namespace platform {

// The device's format: 44100 frames a second of interleaved 16-bit stereo.
constexpr int kAudioDeviceRate = 44100;
constexpr int kAudioDeviceChannels = 2;
constexpr int kAudioDeviceBits = 16;
constexpr int kAudioDeviceFrameBytes = kAudioDeviceChannels * kAudioDeviceBits / 8;

// Fills `frames` interleaved stereo frames at kAudioDeviceRate. With
// `stereo` null, moves everything on by `frames` that nobody will hear (a
// scripted run that records no audio), exactly as a fill would, without
// making the samples.
using AudioPull = void (*)(std::int16_t* stereo, int frames);

// Opens the default output and starts pulling from `pull`; false when there is no device (the game is then silent).
bool OpenAudioDevice(AudioPull pull);

// Stops pulling and closes the device; nothing when it is not open.
void CloseAudioDevice();

}  // namespace platform
